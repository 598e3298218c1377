/*
 * Keeps a list of deck tiles in step with the player's decks. AddOrRefresh looks a deck up among
 * the shown tiles and makes or reuses a tile only when none is found, so a deck never gets two.
 * Removed tiles are hidden and pooled, not destroyed.
 */
#include "collection/editor/CollectionDeckTiles.h"

#include "data/rooms/DeckRooms.h"
#include "engine/text/Label.h"
#include "engine/text/Markup.h"
#include "ui/kit/Clickable.h"

using namespace engine;

namespace Kestrom {

void CollectionDeckTile::OnCreate() {
    Subscribe(openButton, &Clickable::onClick, this, [this] {
        // The deck is held by a QPointer, so a click after its destruction finds null and does
        // nothing.
        if (deck && onOpen)
            onOpen(deck);
    });
    Subscribe(deleteButton, &Clickable::onClick, this, [this] {
        if (deck && onDelete)
            onDelete(deck);
    });
}

void CollectionDeckTile::SetDeck(Deck* parDeck) {
    deck = parDeck;
    nameText->SetText(markup::Escape(parDeck->name));
    countText->SetText(QString::number(parDeck->dataRoomDeck->GetSize()) + '/' + QString::number(Deck::DECK_SIZE));
}

void CollectionDeckTiles::AddOrRefresh(Deck* parDeck, std::function<void(Deck*)> parOnOpen,
                                       std::function<void(Deck*)> parOnDelete) {
    CollectionDeckTile* locTile = Find(parDeck);
    if (!locTile) {
        locTile = freeTiles.isEmpty() ? Instantiate<CollectionDeckTile>(tileTemplate, tileDock) : freeTiles.takeLast();
        locTile->setParentItem(tileDock);
        // A pooled tile still has its old place among its siblings, so it is moved behind the last
        // shown one.
        if (!tiles.isEmpty())
            locTile->stackAfter(tiles.last());
        tiles.append(locTile);
    }
    locTile->onOpen = std::move(parOnOpen);
    locTile->onDelete = std::move(parOnDelete);
    locTile->SetDeck(parDeck);
    locTile->SetActive(true);
}

void CollectionDeckTiles::Remove(const Deck* parDeck) {
    if (CollectionDeckTile* locTile = Find(parDeck)) {
        tiles.removeOne(locTile);
        locTile->SetActive(false);
        freeTiles.append(locTile);
    }
}

void CollectionDeckTiles::Clear() {
    // The list is emptied before the loop, so Find no longer sees these tiles while they are
    // hidden.
    for (CollectionDeckTile* locTile : std::exchange(tiles, {})) {
        locTile->SetActive(false);
        freeTiles.append(locTile);
    }
}

CollectionDeckTile* CollectionDeckTiles::Find(const Deck* parDeck) const {
    const auto locFound = std::ranges::find(tiles, parDeck, &CollectionDeckTile::GetDeck);
    return locFound == tiles.end() ? nullptr : *locFound;
}

} // namespace Kestrom
