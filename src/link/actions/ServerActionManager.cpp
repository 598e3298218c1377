/*
 * Queues lines as actions and starts them from OnFrame, oldest first, until the frame's budget is
 * spent. IsBusy also counts the scheduler's running action, so a line may still be in play after
 * it has left serverActions.
 */
#include "link/actions/ServerActionManager.h"

#include "app/ApplicationManager.h"
#include "engine/text/Format.h"
#include "engine/time/FrameLoop.h"
#include "link/actions/MessageTable.h"
#include "link/actions/Scheduler.h"

namespace Kestrom {
namespace {
constexpr double FRAME_BUDGET = 0.016;
}

std::shared_ptr<ServerAction> ServerActionManager::MakeServerAction(const QString& parLine) {
    return MessageTable::Get().Make(parLine.split('|'));
}

void ServerActionManager::Receive(const QString& parLine, NetworkManager* parConnection) {
    if (auto locAction = MakeServerAction(parLine)) {
        locAction->SetNetworkManager(parConnection);
        serverActions.push_back(std::move(locAction));
    }
}

bool ServerActionManager::IsBusy() const {
    return !serverActions.empty() || ApplicationManager::scheduler->RunningAction();
}

std::shared_ptr<ServerAction> ServerActionManager::GetNextServerAction() {
    if (serverActions.empty())
        return nullptr;
    auto locAction = std::move(serverActions.front());
    serverActions.pop_front();
    return locAction;
}

void ServerActionManager::OnFrame() {
    const engine::FrameLoop& locLoop = engine::FrameLoop::Get();
    const double locStart = locLoop.WorkSecondsInFrame();
    // Time counts from locStart, so at least one queued action starts each frame. If each takes
    // 0.010 s, two start: 0.010 is under the budget, 0.020 is not.
    for (double locNow = locStart; locNow - locStart < FRAME_BUDGET;) {
        const auto locAction = GetNextServerAction();
        if (!locAction)
            return;
        StartRoutine(locAction->Run());
        // The exchange yields the time before this action and stores the time after it, so the
        // warning below judges this action alone, not the whole loop.
        const double locBefore = std::exchange(locNow, locLoop.WorkSecondsInFrame());
        if (locNow - locBefore > FRAME_BUDGET && ApplicationManager::applicationManager->isInFullErrorReportMode)
            engine::Log::Warning(engine::FormatInvariant("ServerActionManager {0} Update take more than {1} seconds",
                                                         locAction->metaObject()->className(), FRAME_BUDGET));
    }
}

} // namespace Kestrom
