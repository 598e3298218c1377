/*
 * Counts copies per card and reports changes with a copy of the item, so a listener may alter the
 * room without spoiling what it was given. Add and Remove are reached through the class check in
 * Room, which their casts to Card rely on.
 */
#include "data/store/ItemRoom.h"

#include "data/cards/Card.h"

namespace Kestrom {

ItemRoom::ItemRoom(QString parRoomName) : Room(std::move(parRoomName), Card::staticMetaObject) {}

QList<Item> ItemRoom::GetItems() const {
    QList<Item> locItems = datas.values();
    std::ranges::sort(locItems, {},
                      [](const Item& parItem) { return std::pair(parItem.card->id, parItem.card->IsGold()); });
    return locItems;
}

void ItemRoom::Clear() {
    for (const Item& locItem : GetItems()) {
        Item& locHeld = datas[locItem.card];
        // Counts drop to 0 one by one, so a listener sees the later cards still held.
        locHeld.Clear();
        emit onRemoveItem(Item(locHeld));
    }
    datas.clear();
}

void ItemRoom::Add(Data& parData, int parQuantity) {
    // A quantity of 0 still makes an entry, though without an event.
    Item& locItem = ItemOf(static_cast<Card*>(&parData));
    locItem.Add(parQuantity);
    OnItemChanged(Item(locItem), parQuantity);
}

void ItemRoom::Remove(Data& parData, int parQuantity) {
    Card* locCard = static_cast<Card*>(&parData);
    if (!HasItem(locCard))
        return WarnNotHeld(parData);
    Item& locHeld = ItemOf(locCard);
    locHeld.Remove(parQuantity);
    // Copied because ClearItem may erase the entry behind locHeld. Of 3 copies, removing 2 leaves
    // the entry with 1, and removing 3 erases it.
    const Item locItem = locHeld;
    ClearItem(locCard, locItem.count);
    // Widened before the minus, as -INT_MIN does not fit an int.
    OnItemChanged(locItem, -qint64(parQuantity));
}

void ItemRoom::ClearItem(const Card* parCard, int parCount) {
    if (parCount <= 0)
        datas.remove(parCard);
}

int ItemRoom::Saturate(qint64 parCount) {
    return int(std::clamp<qint64>(parCount, INT_MIN, INT_MAX));
}

int ItemRoom::SumOfCounts() const {
    qint64 locSum = 0;
    for (const Item& locItem : datas)
        locSum += locItem.count;
    return Saturate(locSum);
}

Item& ItemRoom::ItemOf(Card* parCard) {
    Item& locItem = datas[parCard];
    locItem.card = parCard;
    return locItem;
}

void ItemRoom::OnItemChanged(const Item& parItem, qint64 parDelta) {
    if (parDelta > 0)
        emit onAddItem(parItem);
    else if (parDelta < 0)
        emit onRemoveItem(parItem);
}

} // namespace Kestrom
