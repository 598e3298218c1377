/*
 * Keeps button entities at their button's world point, and times how long the server takes to
 * answer a natural ability. The start time is static, so all abilities share one measurement, and
 * a negative value means that none is running. SendGameReply starts it, and ServerResponseReceived
 * or CancelPingTimer ends it.
 */
#include "match/entities/NaturalAbility.h"

#include "engine/time/FrameLoop.h"
#include "engine/world/World.h"
#include "link/net/GameNetworkManager.h"
#include "match_view/hud/hints/AttentionComponent.h"

namespace Kestrom {

void ButtonEntity::OnFrame() {
    if (engine::World::Current())
        SetPosition(engine::WorldPointOf(parentItem()));
}

void NaturalAbility::SendGameReply(GameEntity* parSecondEntity) {
    // A measurement that is already running keeps its first start time, but the reply below still
    // goes ahead.
    if (IsPingTimerRunning())
        engine::Log::Warning("Tried to start a ping timer while waiting for another to resolve.");
    else
        pingMonitoringStartTime = engine::FrameLoop::Get().Now();
    GameEntity::SendGameReply(parSecondEntity);
    // Still an answer, so nothing was sent, and no reply of the server is being waited for.
    if (isGameReplyEnabled)
        CancelPingTimer();
}

void NaturalAbility::ServerResponseReceived() {
    if (!IsPingTimerRunning())
        return engine::Log::Warning("Tried to resolve a ping timer but none were running.");
    const double locElapsed = engine::FrameLoop::Get().Now() - pingMonitoringStartTime;
    CancelPingTimer();
    if (GameNetworkManager* locConnection = GameNetworkManager::Current();
        locConnection && locElapsed >= BAD_PING_THRESHOLD) {
        // The clock counts in seconds and the report in whole milliseconds: 0.5 becomes 500, while
        // 0.2 stays under the threshold and is not reported.
        locConnection->AppendParameter("value", int(locElapsed * 1000));
        locConnection->SendCommand("lagSpike");
    }
}

void NaturalAbility::PlayNewAbilityAnimation() {
    if (AttentionComponent* locMarker = AttentionComponent::Of(parentItem() ? parentItem() : this);
        locMarker->flashAnimation)
        locMarker->PlayFlashAnimation();
}

} // namespace Kestrom
