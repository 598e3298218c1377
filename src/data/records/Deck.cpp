/*
 * Ties each deck to a card room that DataManager files under a name built from the deck's id, and
 * answers size and copy counts from that room.
 */
#include "data/records/Deck.h"

#include "data/cards/Card.h"
#include "data/rooms/DeckRooms.h"
#include "data/store/DataManager.h"
#include "link/net/WorldNetworkManager.h"

namespace Kestrom {
namespace {

QString RoomNameOf(qint64 parDeckId) {
    return "deck" + QString::number(parDeckId);
}

} // namespace

Deck::Deck(qint64 parId) : Data(parId), dataRoomDeck(new DataRoomDeck(RoomNameOf(parId))) {
    dataRoomDeck->setParent(this);
    // An id of -1 registers nothing here; a later UpdateId(42) files the same room under "deck42".
    if (parId > 0)
        UpdateId(parId);
}

void Deck::UpdateId(qint64 parId) {
    id = parId;
    DataManager::Get().SetDataRoom(RoomNameOf(id), dataRoomDeck);
}

bool Deck::IsComplete() const {
    return dataRoomDeck->GetSize() == DECK_SIZE ||
           ApplicationManager::worldNetworkManager->serverInstanceMode != InstanceMode::prod;
}

int Deck::GetCardCount(int parCardId) const {
    return dataRoomDeck->GetItem(DataManager::Get().GetData<Card>(parCardId)).count;
}

} // namespace Kestrom
