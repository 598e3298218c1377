#include "match/zones/PickZone.h"

#include "match/entities/GameCard.h"

namespace Kestrom {

void PickZone::AddCard(GameCard* parCard) {
    Zone::AddCard(parCard);
}

void PickZone::RemoveCard(GameCard* parCard) {
    Zone::RemoveCard(parCard);
    engine::SetActive(parCard, false);
}

void PickZone::UpdateZone() {
    const QList<GameCard*> locCards = Cards();
    cardCount = int(locCards.size());
}

} // namespace Kestrom
