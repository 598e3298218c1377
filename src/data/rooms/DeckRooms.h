#pragma once

#include "data/records/Deck.h"
#include "data/store/ItemRoom.h"

namespace Kestrom {

/// The copies that the player owns. A card stays in the room when none of it is left.
class DataRoomCollection : public ItemRoom {
public:
    using ItemRoom::ItemRoom;

    /// The plain copies of that card's id, and the gold ones when asked.
    int GetCollectionQuantity(const Card* parCard, bool parCountsGold) const;
    int GetCollectionSize() const { return SumOfCounts(); }
    void Clear() override;

protected:
    void ClearItem(const Card*, int) override {}
};

/// The cards of one deck.
class DataRoomDeck : public ItemRoom {
public:
    using ItemRoom::ItemRoom;

    int GetSize() const { return SumOfCounts(); }
    /// The sum of the quorin costs of all copies: the caller divides it by the size.
    int GetQuorinAverage() const;
};

/// The decks of the account.
class DataRoomDecks : public DataRoom<Deck> {
    Q_OBJECT

public:
    explicit DataRoomDecks(QString parRoomName);

    /// Hidden decks do not count.
    int GetDeckCount() const;

    using Room::AddData;
    using Room::RemoveData;
    /// For what the deck editor does ahead of the server; these two raise no event.
    void AddData(qint64 parId, Deck* parDeck);
    void RemoveData(qint64 parId) { Erase(parId); }
};

/// The decks signed up for a tournament.
class DataRoomTournamentDecks : public DataRoomDecks {
    Q_OBJECT

public:
    using DataRoomDecks::DataRoomDecks;

signals:
    /// Raised for every add and remove, also one that changed nothing.
    void onDeckPicked(qint64 parDeckId, bool parIsPicked);

protected:
    void Add(Data& parData, int parQuantity) override;
    void Remove(Data& parData, int parQuantity) override;
};

} // namespace Kestrom
