#pragma once

#include "engine/scene/Behaviour.h"

#include <functional>
#include <limits>

namespace Kestrom {

/// Counts the signed-in player's clicks and time away, for the world connection's heartbeat.
class SessionStatsManager : public engine::Behaviour {
    Q_OBJECT

public:
    static constexpr double AFK_THRESHOLD = 90;

    int GetClickCount() const { return clickCount; }
    /// The whole seconds away that have not been reported yet.
    int EndAfkPeriod();
    /// Only while the sign-in scene is there with its form put away, which is how the player is through it.
    bool IsSignedIn() const { return isSignInFormPutAway && isSignInFormPutAway(); }

    /// Set by the application root, which knows the sign-in screen.
    std::function<bool()> isSignInFormPutAway;

protected:
    void OnFrame() override;

private:
    int clickCount = 0;
    double consideredAfkAt = std::numeric_limits<double>::max();
    double afkStartTime = 0;
    double afkTimeRemainder = 0;
    QPointF lastMousePosition;
};

} // namespace Kestrom
