/*
 * Plays the effects of wells and lands by starting sounds and timelines, then returning at once
 * with the seconds to wait. The timelines run on after that and end by stopping their effect,
 * often well after `duration`.
 */
#include "match_view/fx/ResourceFx.h"

#include "engine/tween/Steps.h"
#include "match/entities/Location.h"
#include "match/entities/MoveAnimationLockHelper.h"
#include "match_view/board/EntityLayout.h"

using namespace engine;

namespace Kestrom {

double CreateQuorinFx::Play() {
    PlayRandomSound(quorinCreationAudioClips);
    StopAfter(2);
    return duration;
}

double HarvestQuorinFx::Play() {
    WorldNode* locHarvester = Require(harvester, "harvester").Body();
    QuorinLocation* locWell = &Require(quorinLocation, "well");
    // Read before anything moves, as both the lean and the way back are measured from it. With the
    // creature at (2, 0, 0) and the effect at the origin, it leans to (1.7, 0, 0).
    const QVector3D locHome = locHarvester->Position();
    PlayRandomSound(quorinCreationAudioClips);
    engine::SetActive(fxParticles, false);

    Timeline locTimeline;
    locTimeline.Append(tween::Move(locHarvester, locHome - 0.3F * (locHome - Position()).normalized(), 0.15))
        .AppendCallback(this, [this] { engine::SetActive(fxParticles, true); })
        .Append(tween::Move(locHarvester, locHome, 0.4))
        .Join(tween::Move(fxParticles, locHome, 0.4));
    // The count drops once the creature is back. The well is the context of that callback, and the
    // quantity is copied, so neither is read through the effect.
    MoveAnimationLockHelper::AddLockInSequence(locHarvester, locTimeline)
        .AppendCallback(
            locWell, [locWell, locTaken = quantity] { locWell->SetQuorinCount(locWell->GetQuorinCount() - locTaken); })
        .AppendInterval(3)
        .AppendCallback(this, [this] { Stop(); });
    return duration;
}

double DestroyQuorinFx::Play() {
    StopAfter(duration);
    return duration;
}

double CreateLandFx::Play() {
    WorldNode* locLand = &Target();
    PlayRandomSound(quorinGainAudioClips);
    locLand->SetActive(true);

    Timeline locTimeline;
    // `From` plays towards the present state: with the default origins, the land starts 2 lower at
    // half size and ends where it stands now.
    locTimeline
        .Append(
            tween::Move(locLand, locLand->Position() + originPosition, duration).From().SetEase(QEasingCurve::OutBack))
        .Join(tween::Scale(locLand, originScale, duration).From().SetEase(QEasingCurve::OutBack));
    MoveAnimationLockHelper::AddLockInSequence(locLand, locTimeline).AppendInterval(9).AppendCallback(this, [this] {
        Stop();
    });
    return duration;
}

} // namespace Kestrom
