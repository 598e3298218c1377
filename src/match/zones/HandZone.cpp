/*
 * Arranges the cards of a hand along a row or arc and moves them to their places. UpdateZone
 * computes each card's target and either applies it at once or starts its animation. Arriving
 * cards join through Insert, which marks them as in the hand; OnReachInsertionPosition starts it
 * for a delivered card, and OnFrame looks for cards still waiting to be taken in.
 */
#include "match/zones/HandZone.h"

#include "engine/scene/Stage.h"
#include "match/QuorinGame.h"
#include "match/entities/GameCard.h"
#include "match/entities/MoveAnimationLockHelper.h"
#include "match_view/cards/CardZoomComponent.h"
#include "match_view/cards/IngameCardLayout.h"
#include "ui/small_screen/MobileFriendlyTransformManager.h"

#include <QtMath>

namespace Kestrom {

using engine::Require;

float HandZone::GetCardZoomScaleFactor() const {
    return MobileFriendlyTransformManager::IsMobile() ? cardsZoomScaleFactorMobile : cardsZoomScaleFactor;
}

QVector3D HandZone::GetCardZoomPositionOffset() const {
    return MobileFriendlyTransformManager::IsMobile() ? cardsZoomPositionOffsetMobile : cardsZoomPositionOffset;
}

QVector3D HandZone::GetMaxWorldZoomPosition() const {
    return MobileFriendlyTransformManager::IsMobile() ? maxWorldZoomPositionMobile : QVector3D(100, 100, -100);
}

void HandZone::OnFrame() {
    const QSizeF locScreen = engine::Stage::Get().Canvas()->size();
    const auto locRatio = float(locScreen.width() / locScreen.height());
    // currentScreenRatio starts at -1, so the first frame with a normal ratio passes this test. At
    // 1.78 and the default handScreenRatio of 8, handSize becomes about 14.2. Smaller changes are
    // measured from the last accepted ratio, so slow resizing still adds up to an update.
    if (std::abs(currentScreenRatio - locRatio) > SCREEN_RATIO_MODIFICATION_TOLERANCE) {
        currentScreenRatio = locRatio;
        handSize = locRatio * handScreenRatio;
        UpdateZone();
    }
    TakeInStrayCards();
}

void HandZone::UpdateZone() {
    const QList<GameCard*> locCards = Cards();
    if (locCards.isEmpty())
        return;
    const auto locCount = float(locCards.size());
    // The row grows with the cards until handSize caps it, after which they move closer together.
    // Four cards of size 2 give a width of 8 and x values of -2.4, -0.8, 0.8 and 2.4.
    const float locWidth = std::min(float(locCards.first()->Layout()->cardSize) * locCount, handSize);
    float locIndex = 0;
    for (GameCard* locCard : locCards) {
        const float locX = locWidth / (locCount + 1) * (locIndex + 1) - locWidth / 2;
        // Treats x as a length along the arc, which gives the angle in radians. The check for a
        // zero radius avoids a division by zero and leaves the cards upright.
        const float locAngle = fanRadius > 0 ? locX / fanRadius : 0;
        const float locY = (locIndex + 1) * cardOffsetY - fanRadius * (1 - std::cos(locAngle));
        IngameCardLayout& locLayout = *locCard->Layout();
        // The index advances here, after x and y have used it. With four cards and an offset of
        // -1.5, z runs 6, 4.5, 3, 1.5.
        locLayout.targetPosition = {locX, locY, (locIndex++ - locCount) * cardOffsetZ};
        locLayout.targetEulerAngles = {0, 0, -qRadiansToDegrees(locAngle)};
        locLayout.targetScale = {1, 1, 1};
        locCard->SetActive(true);
        if (!RequireGame().animate) {
            locLayout.SetIsInHand(true);
            locCard->SetLocalPosition(locLayout.targetPosition);
            locCard->SetLocalEulerAngles(locLayout.targetEulerAngles);
            locCard->SetLocalScale(locLayout.targetScale);
        } else if (IsActiveAndEnabled()) {
            StartRoutine(locLayout.UpdatePositionAnimation());
        }
    }
}

void HandZone::AddCard(GameCard* parCard) {
    // A card that comes back from the board has faded, and starts from where its token stood.
    Require(Require(parCard, "card").Layout(), "card face").ResetLayout();
    // The position is taken over before the base class adds the card, so that its way into the
    // hand starts at the token.
    if (const GameEntity* locToken = parCard->SeparateToken())
        parCard->SetPosition(locToken->Position());
    Zone::AddCard(parCard);
    if (auto* locZoom = engine::GetComponent<CardZoomComponent>(parCard)) {
        locZoom->SetZoomScaleFactor(GetCardZoomScaleFactor());
        locZoom->SetZoomPositionOffset(GetCardZoomPositionOffset());
        locZoom->SetMaxWorldZoomPosition(GetMaxWorldZoomPosition());
        locZoom->SetZoomOutInitialPositionOffset(cardsZoomOutInitialPositionOffset);
        locZoom->SetObserverZoomScaleFactor(cardsObserverZoomScaleFactor);
        locZoom->SetObserverZoomPositionOffset(cardsObserverZoomPositionOffset);
        locZoom->SetBehaviourEnabled(false);
    }
}

void HandZone::RemoveCard(GameCard* parCard) {
    Zone::RemoveCard(parCard);
    // The base class has already handled the removal; a null card or one without a layout has
    // nothing more to reset.
    if (!parCard || !parCard->Layout())
        return;
    parCard->Layout()->SetIsInHand(false);
    parCard->SetActive(true);
    engine::SetParent(parCard, RequireGame().cardPlayedZoom, engine::Placement::KEEP_WORLD);
    parCard->DisableCollider(true, false);
}

void HandZone::OnReachInsertionPosition(IngameCardLayout* parLayout) {
    if (IsActiveAndEnabled())
        StartRoutine(Insert(engine::GetComponent<GameCard>(parLayout->Item())));
}

engine::Routine HandZone::Insert(Ref<GameCard> parCard) {
    co_await MoveAnimationLockHelper::WaitFor(parCard.data());
    // The card may have left the hand while its lock was awaited, and must then not be marked as
    // in it.
    if (!Contains(parCard))
        co_return;
    parCard->Layout()->SetIsInHand(true);
    co_await parCard->Layout()->UpdatePositionAnimation();
}

// Runs every frame, so it picks out only cards that are not yet marked, sit directly under this
// zone and are not locked. Insert sets the mark that ends the search for a card.
void HandZone::TakeInStrayCards() {
    // An effect that is bringing a card holds it on a dock of its own, or holds its lock.
    for (GameCard* locCard : Cards())
        if (!locCard->Layout()->GetIsInHand() && engine::ParentOf(locCard) == this &&
            !MoveAnimationLockHelper::IsLocked(locCard))
            StartRoutine(Insert(locCard));
}

} // namespace Kestrom
