/*
 * Carries an effect from its start to its removal and gives derived effects shared helpers for
 * anchors, camera swings and sounds. `Stop` only raises a flag, which `OnFrame` turns into
 * `CompleteFx`; a failed start and being disabled lead there directly. Registration with the
 * manager is separate from the effect's life, so it can end earlier while the effect plays on.
 */
#include "match_view/fx/Fx.h"

#include "app/ApplicationManager.h"
#include "engine/time/FrameLoop.h"
#include "engine/time/Random.h"
#include "engine/tween/Steps.h"
#include "engine/world/World.h"
#include "match/entities/GameEntity.h"
#include "match_view/board/EntityLayout.h"
#include "match_view/fx/FxManager.h"
#include "ui/sound/SoundManager.h"

using namespace engine;

namespace Kestrom {

double Fx::PlayOrVanish() {
    // Runs only if `Play` throws; after a normal return it is dismissed and the effect lives until
    // it stops.
    auto locRemoval = qScopeGuard([this] { CompleteFx(); });
    const double locSeconds = Play();
    locRemoval.dismiss();
    return locSeconds;
}

void Fx::Play(bool parIsNotDestroyedAfterPlay) {
    isNotDestoyedAfterPlay = parIsNotDestroyedAfterPlay;
    Play();
}

void Fx::OnFrame() {
    startTime += FrameLoop::Get().DeltaTime();
    // With an `endTurnDuration` of 2, the first frame that brings the total above 2 seconds
    // unregisters the effect. Later frames pass here again without harm, since the manager pointer
    // is then null.
    if (endTurnDuration > 0 && startTime > endTurnDuration)
        UnregisterFromFxManager();
    if (isCompleted)
        CompleteFx();
}

// Can be reached more than once, from a frame and from `OnDisable`, so the flag is cleared and the
// manager dropped before the node is destroyed or hidden.
void Fx::CompleteFx() {
    isCompleted = false;
    UnregisterFromFxManager();
    if (IsDestroyed())
        return;
    if (!isNotDestoyedAfterPlay)
        Destroy(this);
    SetActive(false);
}

void Fx::UnregisterFromFxManager() {
    // The pointer is emptied before the call, so one registration is ended at most once.
    if (FxManager* locManager = std::exchange(manager, nullptr))
        locManager->Unregister(this);
}

WorldNode& Fx::AnchorOfTarget() const {
    const auto* locLayout = GetComponent<EntityLayout>(&Target());
    return locLayout && locLayout->tokenAnchor ? *locLayout->tokenAnchor : Target();
}

void Fx::AttachFxToTokenAnchor() {
    WorldNode& locAnchor = AnchorOfTarget();
    // Placed first, because attaching keeps the world position. Without a separate anchor the
    // effect stays unattached and does not follow the target.
    SetPosition(locAnchor.Position());
    if (&locAnchor != target)
        AttachTo(&locAnchor);
}

void Fx::AttachTo(QQuickItem* parParent) {
    SetParent(this, parParent, Placement::KEEP_WORLD);
}

void Fx::StopAfter(double parSeconds) {
    Timeline().AppendInterval(parSeconds).AppendCallback(this, [this] { Stop(); });
}

Tween Fx::SwingCamera(const std::function<Tween(QQuickItem*)>& parMakeSwing) {
    const World* locWorld = World::Of(this);
    return SwingCamera(locWorld ? locWorld->camera.data() : nullptr, parMakeSwing);
}

Tween Fx::SwingCamera(WorldNode* parCamera, const std::function<Tween(QQuickItem*)>& parMakeSwing) {
    WorldNode* locCamera = parCamera;
    // Without a camera the swing is still made, on no item, so the caller gets a tween to wait
    // for.
    if (!locCamera)
        return parMakeSwing(nullptr);
    auto* locOffset = CreateNode<WorldNode>(locCamera);
    // The swing moves a helper node, and the camera receives only the change since the last
    // signal. If the helper goes from 0 to 0.3 and then 0.1, the camera moves by 0.3 and then
    // -0.2. Writing the position outright would wipe out other swings running at the same time.
    connect(locOffset, &WorldNode::localPoseChanged, locCamera, [=, locApplied = QVector3D()]() mutable {
        const QVector3D locNow = locOffset->LocalPosition();
        locCamera->SetLocalPosition(locCamera->LocalPosition() + locNow - std::exchange(locApplied, locNow));
    });
    return parMakeSwing(locOffset).OnComplete(locOffset, [locOffset] { Destroy(locOffset); });
}

Tween Fx::ShakeCamera(WorldNode* parCamera, double parSeconds, double parStrength, int parVibrato) {
    return SwingCamera(parCamera, [=](QQuickItem* parItem) {
        return tween::ShakePosition(parItem, parSeconds, parStrength, parVibrato);
    });
}

Tween Fx::ShakeCamera(double parSeconds, double parStrength, int parVibrato) {
    return SwingCamera(
        [=](QQuickItem* parItem) { return tween::ShakePosition(parItem, parSeconds, parStrength, parVibrato); });
}

WorldNode& Fx::TokenOfTarget() const {
    // The target must carry a `GameEntity` that already has its token; either one missing is a
    // failure.
    return Require(OnTarget<GameEntity>().SymbolicEntity(), "token of a card");
}

void Fx::PlaySound(const QString& parClip) {
    if (ApplicationManager::soundManager && !parClip.isEmpty())
        ApplicationManager::soundManager->PlaySoundFx(parClip);
}

void Fx::PlayRandomSound(const QStringList& parClips) {
    // `value` gives an empty name for an index outside the list, and `PlaySound` ignores that.
    PlaySound(parClips.value(random::Range(0, int(parClips.size()))));
}

} // namespace Kestrom
