/*
 * Turns clicks on a deck's tile into signals that carry the deck, and keeps the tiles in a map by
 * deck id. AddDeck makes a tile or refreshes the one it finds, and connects the caller's handlers
 * only when it makes one. RemoveDeck takes a tile out of the map and the panel together, and
 * ClearDecks goes through it for each id.
 */
#include "collection/editor/DeckMiniListLayout.h"

#include "data/records/Deck.h"

using namespace engine;

namespace Kestrom {

void DeckMiniLayout::OnCreate() {
    Subscribe(deckButton, &Clickable::onClick, this, &DeckMiniLayout::OnDeckLeftClick);
    Subscribe(deckButton, &Clickable::onRightClick, this, &DeckMiniLayout::OnDeckRightClick);
    Subscribe(editButton, &Clickable::onClick, this, &DeckMiniLayout::OnEditButtonClicked);
    Subscribe(deleteButton, &Clickable::onClick, this, &DeckMiniLayout::OnDeleteButtonClicked);
}

void DeckMiniLayout::OnDeckLeftClick() {
    if (deckData)
        emit onDeckClick(deckData);
}

void DeckMiniLayout::OnDeckRightClick() {
    if (deckData)
        emit onDeckRightClick(deckData);
}

void DeckMiniLayout::OnEditButtonClicked() {
    if (deckData)
        emit onEditDeck(deckData);
}

void DeckMiniLayout::OnDeleteButtonClicked() {
    if (deckData)
        emit onDeleteDeck(deckData);
}

void DeckMiniLayout::HideHoverPanel() {
    engine::SetActive(mainInfoPanel, true);
    engine::SetActive(hoverPanel, false);
}

void DeckMiniLayout::DeactivateDeleteButton() {
    if (deleteButton)
        deleteButton->interactable = false;
}

void DeckMiniListLayout::AddDeck(Deck* parDeck, const Handler& parOnDeckClick, const Handler& parOnDeckEditClick,
                                 const Handler& parOnDeckDeleteClick) {
    const Deck& locDeck = Require(parDeck, "deck");
    // Null for an unknown id, and also for a tile destroyed elsewhere, since the map holds
    // QPointers. A new tile is made in both cases.
    DeckMiniLayout* locTile = deckMiniLayouts.value(locDeck.id);
    if (!locTile) {
        locTile = Instantiate<DeckMiniLayout>(deckMiniLayoutTemplate, decksScrollPanel);
        deckMiniLayouts.insert(locDeck.id, locTile);
        // An empty handler is skipped below, so its signal stays unconnected.
        const std::pair<void (DeckMiniLayout::*)(Deck*), const Handler&> locEvents[] = {
            {&DeckMiniLayout::onDeckClick, parOnDeckClick},
            {&DeckMiniLayout::onEditDeck, parOnDeckEditClick},
            {&DeckMiniLayout::onDeleteDeck, parOnDeckDeleteClick}};
        for (const auto& [locEvent, locHandler] : locEvents)
            if (locHandler)
                Subscribe(locTile, locEvent, this, locHandler);
        // A new tile goes after the others.
        const QList<QQuickItem*> locTiles = decksScrollPanel->childItems();
        // stackAfter needs a sibling other than the tile itself, so a lone tile, or one that is
        // last already, stays where it is.
        if (locTiles.size() > 1 && locTiles.last() != locTile)
            locTile->stackAfter(locTiles.last());
    }
    locTile->SetData(parDeck);
    locTile->setScale(1);
    locTile->setRotation(0);
    locTile->SetActive(true);
}

void DeckMiniListLayout::RemoveDeck(qint64 parDeckId) {
    if (DeckMiniLayout* locTile = deckMiniLayouts.take(parDeckId)) {
        // Leaves the panel's children at once, so that AddDeck no longer finds this tile when it
        // looks for the last one.
        locTile->setParentItem(nullptr);
        Destroy(locTile);
    }
}

void DeckMiniListLayout::ClearDecks() {
    // keys() returns a copy, so RemoveDeck can change the map during the loop.
    for (const qint64 locId : deckMiniLayouts.keys())
        RemoveDeck(locId);
}

} // namespace Kestrom
