#pragma once

#include "match/entities/GameEntity.h"

namespace Kestrom {

/// An entity that is declared inside a button of the heads-up display, and keeps its place in the world under it.
class ButtonEntity : public GameEntity {
    Q_OBJECT
    QML_ANONYMOUS

protected:
    void OnFrame() override;
};

/// The answer that ends the turn.
class SkipAbility : public ButtonEntity {
    Q_OBJECT
    QML_ELEMENT
};

/// A built-in player action. Choosing one also measures how long the server takes to ask again.
class NaturalAbility : public ButtonEntity {
    Q_OBJECT
    QML_ELEMENT

public:
    static constexpr double BAD_PING_THRESHOLD = 0.3;

    void SendGameReply(GameEntity* parSecondEntity) override;
    /// Flashes the button that shows it, to draw the eye to an action that has just been given.
    void PlayNewAbilityAnimation();

    static bool IsPingTimerRunning() { return pingMonitoringStartTime >= 0; }
    static void ServerResponseReceived();
    static void CancelPingTimer() { pingMonitoringStartTime = -1; }

private:
    static inline double pingMonitoringStartTime = -1;
};

} // namespace Kestrom
