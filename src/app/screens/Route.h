#pragma once

#include "app/screens/QuorinSceneManager.h"
#include "app/screens/State.h"

namespace Kestrom {

/// The directions in which the old scene leaves and the new one comes.
struct Slide {
    QuorinSceneManager::TransitionDirection out;
    QuorinSceneManager::TransitionDirection in;
};

namespace slides {
using enum QuorinSceneManager::TransitionDirection;
inline constexpr Slide FORWARD{RIGHT, LEFT};
inline constexpr Slide BACKWARD{LEFT, RIGHT};
inline constexpr Slide SIDEWAYS{LEFT, LEFT};
inline constexpr std::optional<Slide> UNCHANGED;
} // namespace slides

/// What a route makes of the deck selection mode on its way.
enum class DeckMode { UNCHANGED, COLLECTION, CONSTRUCTED, OF_ACCOUNT };

/// Where a message leads.
struct Route {
    MessageType message;
    const QMetaObject* state;
    std::optional<Slide> slide;
    DeckMode deckMode;
};

template <class T>
Route RouteTo(MessageType parMessage, std::optional<Slide> parSlide, DeckMode parDeckMode = DeckMode::UNCHANGED) {
    return {parMessage, &T::staticMetaObject, parSlide, parDeckMode};
}

} // namespace Kestrom
