#pragma once

#include "data/records/MarketItem.h"
#include "data/store/Room.h"

namespace Kestrom {

/// The items on sale, or those that the player owns.
class DataRoomMarketItems : public DataRoom<MarketItem> {
public:
    using DataRoom::DataRoom;

    MarketItem* GetMarketItemById(qint64 parId) const { return Find(parId); }

    /// In any letter case. Of two items with one reference, the later is found.
    MarketItem* GetMarketItemByReference(const QString& parReference) const {
        MarketItem* locFound = nullptr;
        for (MarketItem* locItem : GetDatas())
            if (locItem->reference.compare(parReference, Qt::CaseInsensitive) == 0)
                locFound = locItem;
        return locFound;
    }
};

} // namespace Kestrom
