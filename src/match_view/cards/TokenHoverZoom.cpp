/*
 * Lends one card object at a time a place in this node, then returns it to the parent it came
 * from. `SetCard` takes the card, `StartFadeTimer` begins its departure, and the end of the fade
 * leads to `Release`. Ownership is judged by the card's present parent, so a card moved elsewhere
 * is no longer touched.
 */
#include "match_view/cards/TokenHoverZoom.h"

#include "match/entities/GameCard.h"
#include "match_view/cards/IngameCardLayout.h"

using namespace engine;

namespace Kestrom {
namespace {

IngameCardLayout& LayoutOf(GameCard* parCard) {
    return Require(GetComponent<IngameCardLayout>(parCard), "card layout");
}

} // namespace

GameCard* TokenHoverZoom::GetCurrentGameCard() const {
    // Whatever takes the card elsewhere takes it for good.
    return currentGameCard && ParentOf(currentGameCard) == this ? currentGameCard.data() : nullptr;
}

void TokenHoverZoom::SetCard(GameCard* parGameCard) {
    // Must come before the parent is recorded: if the same card is set again, it first goes home,
    // so this node is not remembered as its home.
    Release(GetCurrentGameCard());
    LayoutOf(parGameCard).ResetLayout();
    currentGameCard = parGameCard;
    currentCardLegacyParent = ParentOf(parGameCard);
    SetParent(parGameCard, this);
    parGameCard->SetLocalPosition({});
    parGameCard->SetLocalEulerAngles({});
    parGameCard->SetLocalScale({1, 1, 1});
    parGameCard->SetActive(true);
    parGameCard->DisableCollider(true, false);
    // Cancels a fade still waiting on its timer: `Fade` finds the flag down and returns.
    isFadePending = false;
}

void TokenHoverZoom::StartFadeTimer() {
    isFadePending = true;
    StartTimer(zoomDisplayTime, [this] { Fade(); });
}

void TokenHoverZoom::Fade() {
    GameCard* locCard = GetCurrentGameCard();
    if (!locCard || !std::exchange(isFadePending, false))
        return;
    // If another card has taken the place by the time the fade ends, `Release` sees that the
    // pointers differ and does nothing.
    LayoutOf(locCard).FadeOut().OnComplete(this, [this, locCard] { Release(locCard); });
}

void TokenHoverZoom::Release(const GameCard* parGameCard) {
    GameCard* locCard = GetCurrentGameCard();
    if (!locCard || locCard != parGameCard)
        return;
    currentGameCard = nullptr;
    LayoutOf(locCard).HideTooltip();
    LayoutOf(locCard).ResetLayout();
    SetParent(locCard, currentCardLegacyParent, Placement::KEEP_WORLD);
}

} // namespace Kestrom
