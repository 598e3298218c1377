#pragma once

#include "data/records/Account.h"
#include "data/store/Room.h"

namespace Kestrom {

/// The accounts of the player's friends.
class DataRoomFriends : public DataRoom<Account> {
public:
    using DataRoom::DataRoom;

    Account* FindAccountById(qint64 parId) const { return Find(parId); }
    /// In any letter case.
    Account* FindAccountByName(const QString& parUserName) const;
};

/// The friendships, each under its friend's account id. The friend list follows the two events.
class DataRoomFriendStatus : public DataRoom<FriendStatus> {
    Q_OBJECT

public:
    using DataRoom::DataRoom;

    FriendStatus* FindFriendStatusByFriendId(qint64 parId) const { return Find(parId); }
    void Clear() override;

signals:
    /// A status entered the room, or changed while in it. Neither argument is null.
    void onUpdateFriend(Kestrom::Account* parAccount, Kestrom::FriendStatus* parStatus);
    void onRemoveFriend(Kestrom::Account* parAccount);

protected:
    void Add(Data& parData, int parQuantity) override;
    void Remove(Data& parData, int parQuantity) override;

private:
    void UpdateFriend(FriendStatus& parStatus);
    void RemoveFriend(Data& parStatus);
};

} // namespace Kestrom
