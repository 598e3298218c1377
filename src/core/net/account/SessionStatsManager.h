#pragma once

#include "engine/scene/Behaviour.h"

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
    bool IsSignedIn() const;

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
