#pragma once

#include "app/screens/SceneLayout.h"
#include "data/Enums.h"

namespace Kestrom {

/// The root of the deck selection scene.
class DeckSelectionSceneLayout : public SceneLayout {
    Q_OBJECT
    QML_ELEMENT

    LINK(QQuickItem, deckSelectionLayout);
    LINK(QQuickItem, privateLobbyDeckLayout);

public:
    SceneType GetSceneType() const override { return SceneType::DECK_SELECTION; }

    QQuickItem* GetDeckSelectionGui() const { return deckSelectionLayout; }
    QQuickItem* GetPrivateLobbyDeckLayout() const { return privateLobbyDeckLayout; }

    /// For the state machine and the local account alike.
    static void SetDeckSelectionMode(GameMode parGameMode);
    // These bring the player here from another screen, so start them on an object that outlives it.
    static engine::Routine WaitForDeckSelection();
    static engine::Routine SelectPrivateLobbyDeckGui();
    static engine::Routine SelectTournamentSignUpGui();
};

} // namespace Kestrom
