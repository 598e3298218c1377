/*
 * Plays the moves that take a card out of a hand. Three of the Play methods only start an
 * animation or a fade on the card itself, and then stop the effect at once without waiting for it.
 * The opponent's played card goes the other way: it is docked on the effect, the effect itself
 * flies to the zoom, and the card is let go at the end of the timeline.
 */
#include "match_view/fx/zone_moves/FromHandFx.h"

#include "engine/tween/Steps.h"
#include "match/QuorinGame.h"
#include "match/entities/GameCard.h"
#include "match_view/cards/CardZoomComponent.h"
#include "match_view/cards/IngameCardLayout.h"

using namespace engine;

namespace Kestrom {
namespace {

void ResetZoom(GameCard& parCard, double parSeconds) {
    if (auto* locZoom = GetComponent<CardZoomComponent>(&parCard))
        locZoom->ResetTransform(parSeconds);
}

const WorldNode& CardPlayedZoom() {
    return Require(RequireGame().cardPlayedZoom, "place of played cards");
}

} // namespace

// The opponent's variant answers the effect itself instead, so one Play serves both sides with
// only the target changed.
const WorldNode* ZoneMoveHandDeckFx::GetMoveZone() const {
    return &CardPlayedZoom();
}

double ZoneMoveHandDeckFx::Play() {
    ResetZoom(MovedCard(), cardHandZoomOutDuration);
    gameCard->DisableCollider();
    // Locked, so that drawing the card again waits until it has faded.
    CardLook().AddFadeOutToSequence(
        Timeline().Append(CardLook().MakeTransformSequence(GetMoveZone(), QEasingCurve::OutQuad, cardExitTime, true)));
    return StopAtOnce();
}

double ZoneMoveHandPlayFx::Play() {
    ResetZoom(MovedCard(), 0);
    CardLook().FadeOut();
    return StopAtOnce();
}

double ZoneMoveHandPlayOpponentFx::Play() {
    const WorldNode& locZoom = CardPlayedZoom();
    // The effect takes the card's place and size but already the zoom's turn. Docking with 0
    // seconds then snaps the card onto it, so the flight needs no rotation step.
    SetWorldPose({MovedCard().Position(), locZoom.Rotation(), gameCard->WorldScale()});
    AttachGameCardToFxAnchor(0);

    Timeline locTimeline;
    locTimeline.Append(tween::Move(this, locZoom.Position(), cardHandToZoomTransitionDuration))
        .Join(tween::Scale(this, locZoom.LocalScale(), cardHandToZoomTransitionDuration))
        .AppendInterval(cardZoomedDuration)
        .SetEase(QEasingCurve::OutQuad);
    // With the default times, the timeline runs 0.6 + 3 = 3.6 s before the fade is added. The card
    // is released only after that.
    ReleaseCardAfter(CardLook().AddFadeOutToSequence(locTimeline));
    return duration;
}

double ZoneMoveHandGraveyardOpponentFx::Play() {
    // The card is placed before it is made active, so it does not show up where it was last.
    PutCardAt(origin);
    ResetZoom(*gameCard, cardHandZoomOutDuration);
    gameCard->SetActive(true);

    Timeline locTimeline;
    locTimeline.Append(CardLook().MakeTransformSequence(&CardPlayedZoom(), QEasingCurve::OutQuad, cardExitTime, false))
        .AppendInterval(cardZoomedDuration);
    CardLook().AddFadeOutToSequence(locTimeline);
    return StopAtOnce();
}

} // namespace Kestrom
