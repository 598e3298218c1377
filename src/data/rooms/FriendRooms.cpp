/*
 * Finds friends' accounts by name and turns changes to friendship records into the two events.
 * Each status is watched through its onSet from Add until RemoveFriend disconnects it.
 */
#include "data/rooms/FriendRooms.h"

#include "data/store/DataManager.h"

namespace Kestrom {

Account* DataRoomFriends::FindAccountByName(const QString& parUserName) const {
    for (Account* locAccount : GetDatas())
        if (locAccount->userName.compare(parUserName, Qt::CaseInsensitive) == 0)
            return locAccount;
    return nullptr;
}

void DataRoomFriendStatus::Clear() {
    // A copy, since the base call empties datas; listeners to the removal events then find the
    // room already empty.
    const QList<Data*> locStatuses = datas;
    DataRoom::Clear();
    for (Data* locStatus : locStatuses)
        RemoveFriend(*locStatus);
}

void DataRoomFriendStatus::Add(Data& parData, int parQuantity) {
    // A second entry would subscribe again, and each later change would be announced twice.
    if (Contains(parData.id))
        return;
    DataRoom::Add(parData, parQuantity);
    auto* locStatus = static_cast<FriendStatus*>(&parData);
    engine::Subscribe(locStatus, &Data::onSet, this, [this, locStatus] { UpdateFriend(*locStatus); });
    UpdateFriend(*locStatus);
}

void DataRoomFriendStatus::Remove(Data& parData, int parQuantity) {
    DataRoom::Remove(parData, parQuantity);
    RemoveFriend(parData);
}

void DataRoomFriendStatus::UpdateFriend(FriendStatus& parStatus) {
    // The account must be in the store before its status enters the room, or Require fails.
    Account* locAccount = DataManager::Get().GetData<Account>(parStatus.friendAccountId());
    emit onUpdateFriend(&engine::Require(locAccount, QString("account of friend %1").arg(parStatus.id)), &parStatus);
}

void DataRoomFriendStatus::RemoveFriend(Data& parStatus) {
    parStatus.disconnect(this);
    if (Account* locAccount = DataManager::Get().GetData<Account>(parStatus.id))
        emit onRemoveFriend(locAccount);
}

} // namespace Kestrom
