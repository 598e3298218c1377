#include "match_view/fx/Fx.h"

#include "engine/time/FrameLoop.h"
#include "engine/time/Random.h"
#include "engine/tween/Tween.h"
#include "engine/world/World.h"
#include "match_view/fx/FxManager.h"

using namespace engine;

namespace Kestrom {

double Fx::PlayOrVanish() {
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
    if (endTurnDuration > 0 && startTime > endTurnDuration)
        UnregisterFromFxManager();
    if (isCompleted)
        CompleteFx();
}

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
    if (FxManager* locManager = std::exchange(manager, nullptr))
        locManager->Unregister(this);
}

void Fx::AttachTo(QQuickItem* parParent) {
    SetParent(this, parParent, Placement::KEEP_WORLD);
}

void Fx::StopAfter(double parSeconds) {
    Timeline().AppendInterval(parSeconds).AppendCallback(this, [this] { Stop(); });
}

WorldNode* Fx::MatchCamera() {
    const World* locWorld = World::Of(this);
    return locWorld ? locWorld->camera.data() : nullptr;
}

void Fx::PlaySound(const QString& parClip) {
    Q_UNUSED(parClip);
}

void Fx::PlayRandomSound(const QStringList& parClips) {
    PlaySound(parClips.value(random::Range(0, int(parClips.size()))));
}

} // namespace Kestrom
