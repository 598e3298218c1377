#pragma once

#include "data/records/Account.h"
#include "data/store/Room.h"

namespace Kestrom {

/// The accounts that watch the match. Their coming and going is announced for as long as a match exists.
class DataRoomGameSpectators : public DataRoom<Account> {
public:
    using DataRoom::DataRoom;

    /// The match root calls this when it is made. The question is asked only while the root lives.
    void FollowMatch(QObject* parMatch, std::function<bool()> parHasVictoryBeenReceived);

protected:
    void Add(Data& parData, int parQuantity) override;
    void Remove(Data& parData, int parQuantity) override;

private:
    QPointer<QObject> match;
    std::function<bool()> hasVictoryBeenReceived;
};

} // namespace Kestrom
