/*
 * Plays the attacks between two tokens and the spark that flies from a source to a target. Each
 * Play() reads the positions it needs up front, queues its steps on a Timeline and answers with a
 * time before the motion has run. Both attacks bring the attacker back to the position it had at
 * the start. They find the two tokens through AttackFx, which requires both links to be set before
 * Play().
 */
#include "match_view/fx/tokens/AttackFx.h"

#include "engine/tween/Steps.h"
#include "match/entities/GameEntity.h"
#include "match/entities/MoveAnimationLockHelper.h"
#include "match_view/board/EntityLayout.h"

using namespace engine;

namespace Kestrom {

WorldNode* AttackFx::Attacker() const {
    return Require(attackerToken, "attacker").Body();
}

WorldNode* AttackFx::Victim() const {
    return Require(victimToken, "victim").Body();
}

// Unit vector computed from the current positions, so it must be read while the timeline is being
// built, before either token moves. An attacker at (0, 0, 0) and a victim at (3, 0, 4) give (0.6,
// 0, 0.8); equal positions give a zero vector.
QVector3D AttackFx::Direction() const {
    return (Victim()->Position() - Attacker()->Position()).normalized();
}

double NormalAttackFx::Play() {
    // Saved now because the last move must end where the attacker stood, not where the rush left
    // it.
    const QVector3D locHome = Attacker()->Position();
    const QVector3D locLifted = locHome + QVector3D(0, 0.25F, 0);
    const QVector3D locStruck = Victim()->Position();
    SetPosition(locHome);
    AttachTo(Attacker());

    Timeline locTimeline;
    locTimeline
        .Append(
            tween::Move(Attacker(), locLifted - 0.8F * Direction(), rushBackDuration).SetEase(QEasingCurve::OutExpo))
        // Into the victim's cell: the blow lands, whatever the distance between the two.
        .Append(tween::Move(Attacker(), locLifted + 2.5F * Direction(), rushInDuration).SetEase(QEasingCurve::Linear))
        .AppendCallback(this,
                        [this, locStruck] {
                            PlaySound(hitAudioClip);
                            // Until now the effect has travelled with the attacker. It is detached
                            // before it is placed, or it would follow the attacker home instead of
                            // staying where the blow landed.
                            AttachTo(nullptr);
                            SetPosition(locStruck);
                            engine::SetActive(hitFx, true);
                        })
        .Append(tween::Move(Attacker(), locHome, rushOutDuration).SetEase(QEasingCurve::OutBack));
    MoveAnimationLockHelper::AddLockInSequence(Attacker(), locTimeline)
        .Join(tween::PunchPosition(Victim(), {0, 0.5F, 0}, 0.25, 3).SetEase(QEasingCurve::OutQuad));
    MoveAnimationLockHelper::AddLockInSequence(Victim(), locTimeline).AppendCallback(this, [this] { Stop(); });
    return duration;
}

double RangedAttackFx::Play() {
    constexpr double AIMING_SECONDS = 0.1;
    const QVector3D locHome = Attacker()->Position();
    const QVector3D locStruck = Victim()->Position();
    const double locFlight = locHome.distanceToPoint(locStruck) * 0.015;
    // With the default 0.6 s recoil and a distance of 10, the flight takes 0.15 s and the shot
    // arrives at 0.85 s. The hit is inserted at that time, not appended, because the attacker's
    // return starts with the flight and by default lasts 0.4 s, until 1.1 s.
    const double locArrival = rushInDuration + AIMING_SECONDS + locFlight;
    SetPosition(locHome + QVector3D(0, 0.5F, 0));

    Timeline()
        .Append(tween::Move(Attacker(), locHome - 0.8F * Direction(), rushInDuration).SetEase(QEasingCurve::OutExpo))
        .AppendInterval(AIMING_SECONDS)
        .AppendCallback(this,
                        [this] {
                            engine::SetActive(trail, true);
                            engine::SetActive(smallTrail, true);
                            PlaySound(attackAudioClip);
                        })
        .Append(tween::Move(Attacker(), locHome, rushOutDuration).SetEase(QEasingCurve::OutElastic))
        .Join(tween::Move(this, tween::Axis::X, locStruck.x(), locFlight).SetEase(QEasingCurve::Linear))
        .Join(tween::Move(this, tween::Axis::Z, locStruck.z(), locFlight).SetEase(QEasingCurve::Linear))
        .InsertCallback(locArrival, this, [this] { engine::SetActive(hitFx, true); })
        .AppendCallback(this, [this] { Stop(); })
        // The trail's sprites start at its own size times the effect's width, which the template may animate.
        .OnUpdate(this, [this, locSize = trail ? trail->property("diameter").toDouble() : 0] {
            // The starting size was captured once, so each update multiplies the same base.
            // Multiplying the current diameter would compound the scale.
            if (trail)
                trail->setProperty("diameter", locSize * LocalScale().x());
        });
    return locArrival;
}

double SourceToTargetFx::Play() {
    // Along the line of sight: in front of everything, and at the same place on screen.
    constexpr QVector3D TOWARDS_VIEWER(0, 13, -13);
    // A card in play is wherever its hand left it; its token is what the player sees.
    const auto locSeenAt = [](const WorldNode* parNode) {
        const auto* locEntity = qobject_cast<const GameEntity*>(parNode);
        return (locEntity && locEntity->SymbolicEntity() ? locEntity->SymbolicEntity() : parNode)->Position();
    };
    const QVector3D locSource = locSeenAt(sourceEntity ? sourceEntity : &Target());
    const QVector3D locEnd = locSeenAt(&Require(targetEntity, "target entity"));
    // Here `duration` is a rate. At 0.08, a distance of 10 gives 0.8, used both as the travel time
    // and as the lift. A distance of 2 gives 0.16, which becomes 0.57 s of travel by default and a
    // lift of 0.5. minDuration must not exceed maxDuration, as std::clamp requires.
    const double locUnclamped = locSource.distanceToPoint(locSeenAt(&Target())) * duration;
    const double locTravel = std::clamp(locUnclamped, minDuration, maxDuration);
    const QVector3D locLift(0, std::clamp(locUnclamped, 0.5, 1.0), 0);

    Require(particleFx, "spark").SetPosition(locSource + TOWARDS_VIEWER);
    const QVector3D locHalfway = (particleFx->Position() + locEnd) / 2;
    Timeline()
        .Append(tween::Path(particleFx, {locHalfway + locLift + TOWARDS_VIEWER, locEnd + TOWARDS_VIEWER}, locTravel, 5))
        .AppendCallback(this, [this] { engine::SetActive(hitFx, true); });
    // The extra 0.3 s leaves hitFx on screen. The answered time adds durationOffset instead, so a
    // travel of 0.8 s stops at 1.1 s but answers 1.3 s by default.
    StopAfter(locTravel + 0.3);
    return locTravel + durationOffset;
}

} // namespace Kestrom
