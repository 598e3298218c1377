/*
 * Counts owned cards, totals the costs in a deck and tracks the account's decks. Sums are built in
 * 64 bits and saturated on return, so large quantities do not wrap. The tournament room follows
 * each base class change with a signal.
 */
#include "data/rooms/DeckRooms.h"

#include "data/cards/Card.h"
#include "data/store/DataManager.h"

namespace Kestrom {

int DataRoomCollection::GetCollectionQuantity(const Card* parCard, bool parCountsGold) const {
    const DataManager& locStore = DataManager::Get();
    const qint64 locPlain = GetItem(locStore.GetData<Card>(parCard->id)).count;
    return Saturate(locPlain + (parCountsGold ? GetItem(locStore.GetData<GoldCard>(parCard->id)).count : 0));
}

void DataRoomCollection::Clear() {
    // Resets the entries in place instead of erasing them, so the cards stay listed.
    for (Item& locItem : datas)
        locItem.Clear();
}

int DataRoomDeck::GetQuorinAverage() const {
    qint64 locSum = 0;
    // Three copies at cost 4 and two at cost 5 give 22; each product is clamped before it joins
    // the sum.
    for (const Item& locItem : datas)
        locSum += Saturate(qint64(locItem.count) * locItem.card->GetCosts().value(Currency::quorin));
    return Saturate(locSum);
}

DataRoomDecks::DataRoomDecks(QString parRoomName) : DataRoom(std::move(parRoomName)) {}

int DataRoomDecks::GetDeckCount() const {
    return int(std::ranges::count(GetDatas(), false, &Deck::isHidden));
}

void DataRoomDecks::AddData(qint64 parId, Deck* parDeck) {
    Insert(parId, engine::Require(parDeck, "deck"));
}

void DataRoomTournamentDecks::Add(Data& parData, int parQuantity) {
    DataRoomDecks::Add(parData, parQuantity);
    emit onDeckPicked(parData.id, true);
}

void DataRoomTournamentDecks::Remove(Data& parData, int parQuantity) {
    DataRoomDecks::Remove(parData, parQuantity);
    emit onDeckPicked(parData.id, false);
}

} // namespace Kestrom
