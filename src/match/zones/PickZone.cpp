/*
 * Lays its cards out in a row centred on its origin and gives each the zone's own zoom settings;
 * the base class calls UpdateZone after each change.
 */
#include "match/zones/PickZone.h"

#include "match/entities/GameCard.h"
#include "match_view/cards/CardZoomComponent.h"
#include "match_view/cards/IngameCardLayout.h"

namespace Kestrom {

void PickZone::AddCard(GameCard* parCard) {
    engine::Require(engine::Require(parCard, "card").Layout(), "card face");
    Zone::AddCard(parCard);
    if (auto* locZoom = engine::GetComponent<CardZoomComponent>(parCard)) {
        locZoom->SetZoomScaleFactor(cardsZoomScaleFactor);
        locZoom->SetZoomPositionOffset(cardsZoomPositionOffset);
        locZoom->SetZoomOutInitialPositionOffset(cardsZoomOutInitialPositionOffset);
        locZoom->ResetZoom();
    }
}

void PickZone::RemoveCard(GameCard* parCard) {
    Zone::RemoveCard(parCard);
    if (parCard && parCard->Layout())
        parCard->Layout()->HideTooltip();
    engine::SetActive(parCard, false);
}

void PickZone::UpdateZone() {
    const QList<GameCard*> locCards = Cards();
    // Set before the early return, so that the count also falls to 0 with the last card.
    cardCount = int(locCards.size());
    if (locCards.isEmpty())
        return;
    // The first card's size stands for all. With a size of 1, a scale of 1.3 and a gap of 0.8 the
    // step is 2.1, so three cards stand at -2.1, 0 and 2.1.
    const float locStep = float(locCards.first()->Layout()->cardSize) * cardsScaleFactor + spaceBetweenCards;
    float locX = -locStep * float(cardCount - 1) / 2;
    for (GameCard* locCard : locCards) {
        locCard->SetLocalPosition({std::exchange(locX, locX + locStep), 0, 0});
        locCard->SetLocalRotation({});
        locCard->SetLocalScale(QVector3D(1, 1, 1) * cardsScaleFactor);
        locCard->SetActive(true);
    }
}

} // namespace Kestrom
