#pragma once

#include "core/screens/State.h"

namespace Kestrom {

/// The screen-state machine, and the data that outlives a screen.
class GameStateManager : public engine::Node {
    Q_OBJECT
    Q_PROPERTY(Kestrom::State* currentState READ GetCurrentState)

public:
    static constexpr bool SHOW_DEBUG_LOG = true;

    /// Throws `InvalidStateMessageTypeException` for a message that the current state does not know.
    bool HandleMessage(MessageType parMessageType) { return HandleMessage(Message{parMessageType}); }
    bool HandleMessage(Message parMessage);

    State* GetCurrentState() const { return currentState; }
    template <class T>
    bool IsCurrentState() const {
        return IsOfType(currentState, T::staticMetaObject);
    }

    bool HasFullIntroRunning() const { return hasFullIntroRunning; }
    void CompleteFullIntro() { hasFullIntroRunning = false; }

private:
    static bool IsOfType(const State* parState, const QMetaObject& parType) {
        return parState && parState->metaObject() == &parType;
    }

    State* currentState = nullptr;
    bool hasFullIntroRunning = false;
};

} // namespace Kestrom
