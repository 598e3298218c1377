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
        datas[locItem.card] = {locItem.card, 0};
        emit onRemoveItem({locItem.card, 0});
    }
    datas.clear();
}

void ItemRoom::Add(Data& parData, int parQuantity) {
    OnItemChanged(ChangeCount(static_cast<Card*>(&parData), parQuantity), parQuantity);
}

void ItemRoom::Remove(Data& parData, int parQuantity) {
    Card* locCard = static_cast<Card*>(&parData);
    if (!HasItem(locCard))
        return WarnNotHeld(parData);
    const qint64 locDelta = -qint64(parQuantity);
    const Item locItem = ChangeCount(locCard, locDelta);
    ClearItem(locCard, locItem.count);
    OnItemChanged(locItem, locDelta);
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

Item ItemRoom::ChangeCount(Card* parCard, qint64 parDelta) {
    Item& locItem = datas[parCard];
    return locItem = {parCard, Saturate(locItem.count + parDelta)};
}

void ItemRoom::OnItemChanged(const Item& parItem, qint64 parDelta) {
    if (parDelta > 0)
        emit onAddItem(parItem);
    else if (parDelta < 0)
        emit onRemoveItem(parItem);
}

} // namespace Kestrom
