/*
 * Animates the ability badges of a token: icons fade in while moving from a start pose that
 * depends on the ability, and fade out before the badge is switched off. In the base badge a flag
 * turns repeated requests into no-ops, and each direction first ends the timeline of the other.
 * The shield also drives an animator, and the aquatic badge can rock its token's anchor.
 */
#include "match_view/cards/AbilityLayout.h"

#include "engine/time/Random.h"
#include "engine/tween/Steps.h"
#include "ui/options/Quality.h"

using namespace engine;

namespace Kestrom {
namespace {

constexpr double APPEAR_SECONDS = 0.5;
constexpr double DISAPPEAR_SECONDS = 1;

} // namespace

void AbilityLayout::Activate() {
    if (std::exchange(isActivated, true))
        return;
    // A fade-out still running would otherwise switch the badge off at its end, after it has been
    // shown again.
    disappearance.Kill();
    TakeFreePlace();
    SetActive(true);
    Timeline locSequence;
    for (int locIndex = 0; WorldNode * locIcon : abilityIcons) {
        // A taunt's shield turns in alone; any other icon of its badge stays as it is.
        if (abilityType == AbilityType::TAUNT && locIndex > 0)
            break;
        locIcon->setOpacity(0);
        locSequence.Insert(0, tween::Fade(locIcon, 1, APPEAR_SECONDS));
        // From runs the step the other way, from the entrance pose to where the icon rests now.
        locSequence.Insert(0, Entrance(locIcon, locIndex++).From().SetEase(Ease::OutElastic));
    }
    appearance = locSequence;
}

void AbilityLayout::Deactivate() {
    if (!std::exchange(isActivated, false))
        return;
    // The next entrance ends wherever the icons are left.
    appearance.Complete();
    Timeline locSequence;
    for (WorldNode* locIcon : abilityIcons)
        locSequence.Insert(0, tween::Fade(locIcon, 0, DISAPPEAR_SECONDS));
    // The badge stays active while it fades, so until this callback TakeFreePlace still counts its
    // place as held.
    disappearance = locSequence.AppendCallback(this, [this] { SetActive(false); });
}

void AbilityLayout::TakeFreePlace() {
    if (places.isEmpty())
        return;
    QSet<int> locTaken;
    for (const AbilityLayout* locOther : GetComponentsInChildren<AbilityLayout>(ParentOf(this), true))
        if (locOther != this && locOther->IsActiveSelf())
            locTaken.insert(locOther->place);
    // The lowest free number wins: with 0 and 2 taken, this badge gets 1.
    place = 0;
    while (locTaken.contains(place))
        ++place;
    // More badges than places wrap round: with three places, number 3 lands on the first one
    // again.
    SetLocalPosition(places[place % places.size()].value<QVector3D>());
}

/// A step to where the icon comes from.
Tween AbilityLayout::Entrance(WorldNode* parIcon, int parIndex) const {
    const QVector3D locRest = parIcon->LocalPosition();
    switch (abilityType) {
    case AbilityType::FLYING:
        return tween::LocalMove(parIcon, tween::Axis::X, locRest.x() + (parIndex == 0 ? -1.5 : 1.5), APPEAR_SECONDS);
    case AbilityType::AQUATIC:
        return tween::LocalMove(parIcon, tween::Axis::Y, locRest.y() - 0.3, APPEAR_SECONDS);
    case AbilityType::TAUNT:
        // Just short of half a turn, at which both ways round would be equally long.
        return tween::LocalRotate(parIcon, {0, 0, 179.9F}, APPEAR_SECONDS);
    default:
        return tween::Scale(parIcon, QVector3D(), APPEAR_SECONDS);
    }
}

void AbilityProtectorLayout::Activate() {
    Animator& locAnimator = Require(protectorAnimator, "shield animator");
    // A hide left over from the last break would take the new shield away while it is showing.
    pendingHide.Kill();
    locAnimator.ResetTrigger("ProtectorDestruction");
    engine::SetActive(protectorObject, true);
    AbilityLayout::Activate();
    locAnimator.SetTrigger("ProtectorCreation");
}

void AbilityProtectorLayout::Deactivate() {
    Require(protectorAnimator, "shield animator").SetTrigger("ProtectorDestruction");
    // A second call while the hide is pending does not put it off.
    if (!pendingHide.IsActive())
        pendingHide = Timeline().AppendInterval(animationDuration).AppendCallback(this, [this] {
            engine::SetActive(protectorObject, false);
        });
}

void AbilityAquaticLayout::StartFloatingAnimation(WorldNode* parTokenAnchor) {
    engine::SetActive(floatingAnchor, true);
    const double locSeconds = 2 + random::Real(-0.1, 0.1);
    // Each start adds a loop of its own, and StopFloatingAnimation ends them all at once.
    floatingTweens.push_back(
        AmbientLoop(this, tween::PunchPosition(parTokenAnchor, {0, 0.03F, 0}, locSeconds, 0, 0).SetLoops(-1)));
}

void AbilityAquaticLayout::StopFloatingAnimation() {
    engine::SetActive(floatingAnchor, false);
    for (const Tween& locTween : std::exchange(floatingTweens, {}))
        locTween.Kill();
}

} // namespace Kestrom
