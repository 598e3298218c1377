/*
 * Plays the lighting and the breaking of an orb by switching parts of the OrbLayout found on the
 * target. Both methods halt the stele animation first and resume it from a callback on the
 * timeline, and both stop the effect in their last step.
 */
#include "match_view/fx/tokens/OrbFx.h"

#include "engine/tween/Steps.h"
#include "match/entities/MoveAnimationLockHelper.h"
#include "match_view/board/OrbLayout.h"

using namespace engine;

namespace Kestrom {

double OrbFallFx::Play() {
    OrbLayout* locOrb = &OnTarget<OrbLayout>();
    // The content stays hidden until the camera shake is over, although the glass appears at the
    // start of the timeline.
    engine::SetActive(locOrb->orbContent, false);
    locOrb->StopSteleAnimation();
    if (!isPlayerControlled) {
        SetLocalScale({-1, 1, 1});
        SetLocalEulerAngles({57, 0, 0});
    }
    PlaySound(isPlayerControlled ? playerLandingSound : opponentlandingSound);

    Timeline locTimeline;
    locTimeline.AppendCallback(locOrb, [locOrb] {
        engine::SetActive(locOrb->Item(), true);
        engine::SetActive(locOrb->orbGlass, true);
    });
    MoveAnimationLockHelper::AddLockInSequence(target, locTimeline)
        .AppendInterval(0.5)
        .AppendCallback(locOrb, [locOrb] { locOrb->PlaySteleAnimation(); })
        .Append(ShakeCamera(0.5, 0.5, 60))
        .AppendCallback(locOrb, [locOrb] { engine::SetActive(locOrb->orbContent, true); })
        .AppendInterval(6.5)
        .AppendCallback(this, [this] { Stop(); });
    return duration;
}

double OrbDestroyFx::Play() {
    // The card is replaced by its token first, because the lookup of the layout and the shake both
    // work on `target`.
    target = &TokenOfTarget();
    OrbLayout* locOrb = &OnTarget<OrbLayout>();
    SetPosition(AnchorOfTarget().Position() + QVector3D(0, isPlayerControlled ? 0 : 1, 0));
    locOrb->StopSteleAnimation();

    Timeline()
        .Append(tween::ShakePosition(target, 0.9, 0.2, 100))
        .AppendCallback(locOrb,
                        [locOrb] {
                            engine::SetActive(locOrb->orbGlassBroken, true);
                            engine::SetActive(locOrb->orbGlass, false);
                            // These fades are not appended to the timeline, so they run alongside
                            // the camera shake instead of delaying it.
                            tween::Fade(locOrb->orbContent, 0, 0.4);
                            tween::Fade(locOrb->textContent, 0, 0.4);
                            locOrb->PlaySteleAnimation();
                        })
        .Append(ShakeCamera(2.8, 0.3, 20))
        .AppendInterval(9)
        .AppendCallback(this, [this] { Stop(); });
    return duration;
}

} // namespace Kestrom
