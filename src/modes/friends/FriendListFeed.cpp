/*
 * Turns friend status changes, spectator changes, game invitations and the top bar's button into
 * direct calls on the friend list. Everything is wired in OnEnable and tied to the feed being
 * enabled, not the list. The handlers capture the list pointer, so the feed keeps no friend data
 * of its own.
 */
#include "modes/friends/FriendListFeed.h"

#include "data/rooms/FriendRooms.h"
#include "data/store/DataManager.h"
#include "home/top_bar/TopBarLayout.h"
#include "modes/friends/FriendListLayout.h"
#include "ui/GuiManager.h"

namespace Kestrom {

void FriendListFeed::OnEnable() {
    using engine::Subscribe;
    auto* locStatuses = DataManager::Get().GetRoom<DataRoomFriendStatus>(DataManager::DATAROOM_NAME_ID_FRIEND_STATUS);
    FriendListLayout* locList = friendList;
    WhileEnabled(Subscribe(
        locStatuses, &DataRoomFriendStatus::onUpdateFriend, this,
        [locList](Account* parAccount, FriendStatus* parStatus) { locList->UpdateFriend(parAccount, parStatus); }));
    WhileEnabled(Subscribe(locStatuses, &DataRoomFriendStatus::onRemoveFriend, this,
                           [locList](Account* parAccount) { locList->RemoveFriend(parAccount); }));
    // Who watches the player's match changes the entries' order and presence lines.
    auto* locSpectators = DataManager::Get().GetRoom<RecordRoom>(DataManager::DATAROOM_NAME_ID_GAME_SPECTATORS);
    // One parameterless handler serves both signals, since arrivals and departures need the same
    // refresh of each row.
    for (const auto locEvent : {&RecordRoom::onAdd, &RecordRoom::onRemove})
        WhileEnabled(Subscribe(locSpectators, locEvent, this, [locList] {
            for (FriendItemLayout* locEntry : locList->GetEntries())
                locEntry->OnSet();
        }));
    GuiManager& locGui = GuiManager::Get();
    WhileEnabled(
        Subscribe(&locGui, &GuiManager::onFriendGameInvite, this, [locList](int parPromptId, const QString& parName) {
            locList->ReceiveInvite(parPromptId, parName);
        }));
    // A cancellation carries no prompt id, so the list finds the row by user name alone.
    WhileEnabled(Subscribe(&locGui, &GuiManager::onFriendGameInviteCancelled, this,
                           [locList](const QString& parName) { locList->CancelInvite(parName); }));
    // The bar is looked up once per OnEnable; without one, the button is simply not connected.
    if (TopBarLayout* locBar = locGui.GetTopBarGui())
        WhileEnabled(Subscribe(locBar, &TopBarLayout::onFriendsButton, this, [locList] { locList->OnFriendButton(); }));
}

} // namespace Kestrom
