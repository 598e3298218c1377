/*
 * Moves a hand card with the pointer while its play awaits confirmation. SetConfirmingHandCard
 * names the card and places the snap zone, after which DrawDrag and ResetDrag switch it between
 * carried and snapped. The release code reads that same flag to tell a play from a cancel.
 */
#include "match/input/HandCardDrag.h"

#include "engine/input/Input.h"
#include "engine/scene/Stage.h"
#include "engine/world/World.h"
#include "match/IngameSceneLayout.h"
#include "match/QuorinGame.h"
#include "match/entities/GameCard.h"
#include "match/entities/MoveAnimationLockHelper.h"
#include "match_view/cards/IngameCardLayout.h"
#include "match_view/hud/IngameLayout.h"

namespace Kestrom {
namespace {

constexpr float CARRIED_CARD_DEPTH = 3;

QQuickItem& SnapZone() {
    return engine::Require(IngameSceneLayout::Get().GetIngameGui()->handCardSnapRect, "snap zone");
}

} // namespace

GameCard* HandCardDrag::GetConfirmingHandCard() const {
    return confirmingHandCard;
}

void HandCardDrag::SetConfirmingHandCard(GameCard* parCard) {
    confirmingHandCard = parCard;
    // When the query runs again the card may be under the pointer, so its place is taken from its zone.
    if (QQuickItem* locZone = parCard ? engine::ParentOf(parCard) : nullptr) {
        QQuickItem& locSnapZone = SnapZone();
        const QPointF locCentre =
            locSnapZone.parentItem()->mapFromItem(engine::Stage::Get().Canvas(), engine::ScreenPointOf(locZone));
        // The position is a corner, so half the size is taken off: a 200 by 100 zone centred on
        // (500, 700) goes to (400, 650).
        locSnapZone.setPosition(locCentre - locSnapZone.boundingRect().center());
    }
}

void HandCardDrag::DrawDrag() {
    // A card whose movement is locked is left alone until the lock ends.
    if (!confirmingHandCard || MoveAnimationLockHelper::IsLocked(confirmingHandCard))
        return;
    const QPointF locPointer = engine::Input::Get().Position();
    if (SnapZone().contains(SnapZone().mapFromItem(engine::Stage::Get().Canvas(), locPointer)))
        return ResetDrag(false);
    confirmingHandCard->SetPosition(RequireGame().GetCamera()->ScreenToWorld(locPointer, CARRIED_CARD_DEPTH));
    // Only the first step out of the snap zone straightens the card. Later calls just move it.
    if (!std::exchange(isConfirmHandCardSnapped, false))
        return;
    confirmingHandCard->SetLocalRotation({});
    confirmingHandCard->Layout()->SetCardRotationAnimationEnabled(true);
}

void HandCardDrag::ResetDrag(bool parHasConfirmedQuery) {
    // A card already snapped is not animated again, however often this is called.
    if (std::exchange(isConfirmHandCardSnapped, true) || !confirmingHandCard)
        return;
    IngameCardLayout& locLayout = *confirmingHandCard->Layout();
    locLayout.SetCardRotationAnimationEnabled(false);
    // A confirmed card is not sent back to its place in the hand.
    if (!parHasConfirmedQuery)
        StartRoutine(locLayout.UpdatePositionAnimation(confirmCardSnapAnimationDuration));
}

void HandCardDrag::ResetConfirmHandCard(bool parCancelDrag) {
    if (parCancelDrag)
        confirmingHandCard = nullptr;
    // Sets the state without any animation. The card itself is kept unless the drag is cancelled.
    isConfirmHandCardSnapped = true;
}

} // namespace Kestrom
