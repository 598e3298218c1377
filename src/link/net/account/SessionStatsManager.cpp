#include "link/net/account/SessionStatsManager.h"

#include "app/ApplicationManager.h"
#include "engine/input/Input.h"
#include "engine/time/FrameLoop.h"

namespace Kestrom {

void SessionStatsManager::OnFrame() {
    const ApplicationManager* locRoot = ApplicationManager::applicationManager;
    if (!IsSignedIn() || (locRoot && locRoot->isSoftInitialised))
        return;
    const engine::Input& locInput = engine::Input::Get();
    if (locInput.IsButtonUp(Qt::LeftButton) || locInput.IsButtonUp(Qt::RightButton))
        ++clickCount;
    if (locInput.IsAnythingHeld() || locInput.Position() != lastMousePosition) {
        const double locNow = engine::FrameLoop::Get().RealTime();
        if (locNow >= consideredAfkAt)
            afkTimeRemainder = locNow - afkStartTime;
        afkStartTime = locNow;
        consideredAfkAt = locNow + AFK_THRESHOLD;
    }
    lastMousePosition = locInput.Position();
}

int SessionStatsManager::EndAfkPeriod() {
    if (!IsSignedIn())
        return 0;
    const double locNow = engine::FrameLoop::Get().RealTime();
    if (locNow >= consideredAfkAt)
        return int(locNow - std::exchange(afkStartTime, locNow));
    return int(std::exchange(afkTimeRemainder, 0));
}

} // namespace Kestrom
