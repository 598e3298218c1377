#pragma once

#include "data/records/SmallRecords.h"
#include "data/store/Room.h"

namespace Kestrom {

/// The settings that the server hands to the client.
class DataRoomProperties : public DataRoom<PropertyData> {
public:
    using DataRoom::DataRoom;

    /// Null for a key that the server never sent.
    PropertyData* GetProperty(const QString& parKey) const {
        for (PropertyData* locProperty : GetDatas())
            if (locProperty->key == parKey)
                return locProperty;
        return nullptr;
    }
};

} // namespace Kestrom
