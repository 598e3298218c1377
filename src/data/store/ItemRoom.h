#pragma once

#include "data/store/Room.h"

#include <algorithm>

namespace Kestrom {

class Card;

/// The copies of one card in a room, as they were when it was handed out.
class Item {
public:
    Card* card = nullptr;
    int count = 0;

    int GetCount() const { return count; }
    /// Counts come from the server, so they stop at the ends of the range rather than wrap.
    void Add(qint64 parCount) { count = int(std::clamp<qint64>(count + parCount, INT_MIN, INT_MAX)); }
    void Remove(qint64 parCount) { Add(-parCount); }
    void Clear() { count = 0; }
};

/// A room of card copies. A card and its gold variant are counted apart.
class ItemRoom : public Room {
    Q_OBJECT

public:
    explicit ItemRoom(QString parRoomName);

    bool IsEmpty() const { return datas.isEmpty(); }
    bool HasItem(const Card* parCard) const { return datas.contains(parCard); }
    /// The count is 0 for a card that the room does not hold.
    Item GetItem(const Card* parCard) const { return datas.value(parCard, {const_cast<Card*>(parCard), 0}); }
    /// By card id, the plain card before the gold one.
    QList<Item> GetItems() const;
    void Clear() override;

signals:
    void onAddItem(const Kestrom::Item& parItem);
    /// The item may already have left the room.
    void onRemoveItem(const Kestrom::Item& parItem);

protected:
    void Add(Data& parData, int parQuantity) override;
    void Remove(Data& parData, int parQuantity) override;
    virtual void ClearItem(const Card* parCard, int parCount);
    /// Quantities come from the server, so sums are made in 64 bits and then limited.
    static int Saturate(qint64 parCount);
    int SumOfCounts() const;

    QHash<const Card*, Item> datas;

private:
    /// Made with no copies when the room has none.
    Item& ItemOf(Card* parCard);
    void OnItemChanged(const Item& parItem, qint64 parDelta);
};

} // namespace Kestrom
