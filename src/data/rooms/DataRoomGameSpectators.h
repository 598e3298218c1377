#pragma once

#include "data/records/Account.h"
#include "data/store/Room.h"

namespace Kestrom {

/// The accounts that watch the match. Their coming and going is announced for as long as a match exists.
class DataRoomGameSpectators : public DataRoom<Account> {
public:
    using DataRoom::DataRoom;

protected:
    void Add(Data& parData, int parQuantity) override;
    void Remove(Data& parData, int parQuantity) override;
};

} // namespace Kestrom
