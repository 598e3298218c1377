/*
 * Keeps the ordered list that decides which cards are in a zone, and calls the virtual UpdateZone
 * after each add or removal so that derived zones can arrange themselves.
 */
#include "match/zones/Zone.h"

#include "match/QuorinGame.h"
#include "match/entities/GameCard.h"
#include "match/entities/Player.h"
#include "match_view/cards/TokenHoverZoom.h"

namespace Kestrom {

void Zone::AddCard(GameCard* parCard) {
    engine::SetParent(&engine::Require(parCard, "card"), this, engine::Placement::KEEP_WORLD);
    // A card added again keeps its place in the order, but is still parented and updated.
    if (!Contains(parCard))
        cards.append(parCard);
    if (owner)
        parCard->SetController(owner);
    UpdateZone();
}

void Zone::RemoveCard(GameCard* parCard) {
    if (TokenHoverZoom* locZoom = RequireGame().tokenHoverZoom)
        locZoom->Release(parCard);
    // Entries whose card no longer exists read as null and are swept out along the way.
    cards.removeIf([&](const GameCard* parHeld) { return !parHeld || parHeld == parCard; });
    UpdateZone();
}

bool Zone::Contains(const GameCard* parCard) const {
    return parCard && std::ranges::any_of(cards, [&](const GameCard* parHeld) { return parHeld == parCard; });
}

QList<GameCard*> Zone::Cards() const {
    QList<GameCard*> locCards(cards.begin(), cards.end());
    locCards.removeAll(nullptr);
    return locCards;
}

void GraveyardZone::AddCard(GameCard* parCard) {
    // Null is ignored here, whereas the base class fails on it.
    if (!parCard)
        return;
    Zone::AddCard(parCard);
    parCard->SetActive(false);
}

} // namespace Kestrom
