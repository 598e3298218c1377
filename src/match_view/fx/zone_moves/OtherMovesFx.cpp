/*
 * Plays the moves out of the mulligan and from outside the match. The mulligan moves set the card
 * or its look going and stop the effect at once, while the card from outside rides on the effect
 * until an interval has passed. Moves into a hand end in OnReachInsertionPosition, by which the
 * hand takes the card in.
 */
#include "match_view/fx/zone_moves/OtherMovesFx.h"

#include "match/QuorinGame.h"
#include "match/entities/GameCard.h"
#include "match/zones/HandZone.h"
#include "match_view/cards/IngameCardLayout.h"

using namespace engine;

namespace Kestrom {

double ZoneMoveMulliganDeckFx::Play() {
    const Pose locEnd = Require(destination, "destination").WorldPose();
    IngameCardLayout* locLook = &CardLook();
    locLook->ResetLayout();
    gameCard->DisableCollider();
    gameCard->SetActive(true);
    // The callback holds the look and not the effect, which has already stopped when the card
    // arrives.
    locLook
        ->MakeTransformSequence(locEnd.position, locEnd.rotation.toEulerAngles(), {1, 1, 1}, QEasingCurve::OutQuad,
                                originToDestionationDuration, true)
        .AppendCallback(locLook, [locLook] { locLook->DeactivateObject(); });
    return StopAtOnce();
}

double ZoneMoveMulliganHandFx::Play() {
    HandCardOver();
    return StopAtOnce();
}

double ZoneMoveMulliganHandOpponentFx::Play() {
    PutCardAt(origin);
    IngameCardLayout* locLook = &CardLook();
    locLook->ResetLayout();
    gameCard->DisableCollider();
    Timeline().AppendCallback(locLook, [locLook] {
        Require(RequireGame().GetOpponentHand(), "opponent's hand").OnReachInsertionPosition(locLook);
    });
    return StopAtOnce();
}

double ZoneMoveOutgameHandFx::Play() {
    SetWorldPose(Require(origin, "origin").WorldPose());
    AttachGameCardToFxAnchor(0);
    PlaySound(addToHandAudioClip);
    ReleaseCardAfter(Timeline().AppendInterval(animationDuration), [this] { HandCardOver(); });
    // The timeline is already built, so on turn 0 the extra second lengthens the answered wait and
    // not the animation.
    if (RequireGame().turnCount == 0)
        duration += 1;
    return duration;
}

} // namespace Kestrom
