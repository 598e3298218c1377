/*
 * Binds a card view's button to virtual handlers and keeps the record that the view shows.
 */
#include "collection/card_face/DeckElementLayout.h"

#include "collection/card_face/CardZoomLayout.h"
#include "data/cards/Card.h"

using namespace engine;

namespace Kestrom {

void DeckElementLayout::OnCreate() {
    // These are virtual methods, so a subclass only overrides them; subscribing again would run
    // its handler twice.
    Subscribe(interactionButton, &Clickable::onClick, this, &DeckElementLayout::OnButtonClick);
    Subscribe(interactionButton, &Clickable::onRightClick, this, &DeckElementLayout::ZoomIn);
    Subscribe(interactionButton, &Clickable::onPointerEnter, this, &DeckElementLayout::OnMouseEnter);
    Subscribe(interactionButton, &Clickable::onPointerExit, this, &DeckElementLayout::OnMouseExit);
}

void DeckElementLayout::SetData(Data* parData) {
    dataCard = &Require(qobject_cast<Card*>(parData), "card record");
}

// Null before the first `SetData` and again once the record is destroyed, since a `QPointer`
// doesn't own it.
Card* DeckElementLayout::GetCard() const {
    return dataCard;
}

void DeckElementLayout::DeckIn() {
    Require(deckContentPanel, "deck panel").DeckIn(dataCard);
}

// Without a zoom panel or a card, a right click does nothing.
void DeckElementLayout::ZoomIn() {
    if (cardZoomLayout && dataCard)
        cardZoomLayout->ZoomIn(dataCard);
}

void DeckElementLayout::SetQuantity(int parQuantity) {
    SetGrayMaskVisible(parQuantity <= 0);
}

} // namespace Kestrom
