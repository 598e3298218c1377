/*
 * Fills one row of a deck list and routes its pointer events. `SetData` sets the name, picture,
 * gold border and cost, while the count comes from either `SetQuantity` or
 * `SetOwnedOnTotalQuantity`, and the later call wins. Clicks and previews go to the deck panel if
 * the row has one.
 */
#include "collection/card_face/CardMiniLayout.h"

#include "data/ColorUtils.h"
#include "data/cards/Card.h"
#include "data/cards/CardManager.h"
#include "engine/world/World.h"

namespace Kestrom {

void CardMiniLayout::SetData(Data* parData) {
    DeckElementLayout::SetData(parData);
    cardName->SetText(dataCard->GetShownName());
    cardIllustration->name = CardManager::Get().GetMiniCardIllustationSprite(dataCard);
    engine::SetActive(goldBorderPanel, dataCard->IsGold());
    cardCostLayout->UpdateCardCost(*dataCard, false);
}

// A plain count has no total to fall short of, so the border of an earlier fraction is cleared.
void CardMiniLayout::SetQuantity(int parQuantity) {
    DeckElementLayout::SetQuantity(parQuantity);
    cardCount->SetText(QString::number(parQuantity));
    engine::SetActive(cardsMissingBorderPanel, false);
}

// The owned number is capped at the total: 5 of 3 reads "3/3", while 1 of 3 reads "1/3" with the 1
// coloured and the border on.
void CardMiniLayout::SetOwnedOnTotalQuantity(int parOwnedQuantity, int parTotalQuantity) {
    const bool locIsMissing = parOwnedQuantity < parTotalQuantity;
    QString locOwned = QString::number(std::min(parOwnedQuantity, parTotalQuantity));
    if (locIsMissing)
        locOwned = '<' + ColorUtils::ConvertToHtml(missingCardsQuantityColor) + '>' + locOwned + "</color>";
    cardCount->SetText(locOwned + '/' + QString::number(parTotalQuantity));
    engine::SetActive(cardsMissingBorderPanel, locIsMissing);
}

// A custom action replaces taking the card out of the deck.
void CardMiniLayout::OnButtonClick() {
    // A copy, because the action may give the row another.
    if (const auto locAction = customOnClickAction)
        locAction(dataCard);
    else if (deckContentPanel)
        deckContentPanel->DeckOut(dataCard);
}

void CardMiniLayout::OnMouseEnter() {
    if (deckContentPanel)
        deckContentPanel->ShowCardPreview(dataCard, engine::ScreenPointOf(this));
}

void CardMiniLayout::OnMouseExit() {
    if (deckContentPanel)
        deckContentPanel->HideCardPreview(dataCard);
}

} // namespace Kestrom
