// How the top bar follows the account, its chests and its friends while it is shown.
#include "data/rooms/FriendRooms.h"
#include "data/store/DataManager.h"
#include "engine/text/Format.h"
#include "engine/text/Label.h"
#include "home/top_bar/TopBarLayout.h"
#include "ui/widgets/AccountLayout.h"

namespace Kestrom {
namespace {

using engine::Format;
using engine::Subscribe;

// The last count shown as a number: 99 gives "99", while 100 gives "99+".
constexpr int MAX_SHOWN_FRIEND_COUNT = 99;

DataRoom<FriendStatus>* Statuses() {
    return DataManager::Get().GetRoom<DataRoom<FriendStatus>>(DataManager::DATAROOM_NAME_ID_FRIEND_STATUS);
}

// Null when no account with that id is in the friend room, so callers check the result.
Account* FriendOf(const FriendStatus& parStatus) {
    return DataManager::Get().GetFriendDataRoom()->FindAccountById(parStatus.friendAccountId());
}

} // namespace

void TopBarLayout::OnEnable() {
    for (const auto locEvent : {&RecordRoom::onAdd, &RecordRoom::onRemove})
        WhileEnabled(Subscribe(Statuses(), locEvent, this, &TopBarLayout::UpdateFriendAccountOnSetEvent));
    UpdateFriendAccountOnSetEvent();
    BindAccount();
}

// Destroying the context object ends the subscriptions to single friends. Clearing the flag lets
// the next OnEnable bind the account again.
void TopBarLayout::OnDisable() {
    friendListener.reset();
    isAccountBound = false;
}

// Reached both from OnEnable and from ResetToMode, so the flag lets only the first successful call
// subscribe. Without an account the test stops before the exchange, the flag stays false, and a
// later call can still bind.
void TopBarLayout::BindAccount() {
    Account* locAccount = DataManager::Get().GetYouAccount();
    if (!locAccount || std::exchange(isAccountBound, true))
        return;
    WhileEnabled(Subscribe(locAccount, &Data::onSet, this, [=, this] { UpdateAccountFields(*locAccount); }));
    GetAccountLayout()->SetData(locAccount);
    // The subscription reports only later changes, so the present values are written once by hand.
    UpdateAccountFields(*locAccount);

    if (const AccountChest* locChests = locAccount->GetAccountChest(AccountChest::ChestType::BLUE)) {
        WhileEnabled(Subscribe(locChests, &Data::onSet, this, [=, this] { UpdateAccountBlueBoxesField(*locChests); }));
        UpdateAccountBlueBoxesField(*locChests);
    }
}

void TopBarLayout::UpdateAccountBlueBoxesField(const AccountChest& parChests) {
    blueChestQuantityText->SetText(QString::number(parChests.count));
}

void TopBarLayout::UpdateAccountFields(const Account& parAccount) {
    coinQuantityText->SetText(Format("{0:N0}", parAccount.coins));
    gemQuantityText->SetText(Format("{0:N0}", parAccount.gems));
    dustQuantityText->SetText(Format("{0:N0}", parAccount.dusts));
    SetMenuDot(annuityPendingNotificationPanel, parAccount.annuityDueDays > 0);
}

// Runs again whenever a status is added or removed. Replacing the context object drops the old
// subscriptions, so no friend is listened to twice.
void TopBarLayout::UpdateFriendAccountOnSetEvent() {
    friendListener = std::make_unique<QObject>();
    // Both records are followed because the count needs the friendship from the status and the
    // connection from the account.
    for (const FriendStatus* locStatus : Statuses()->GetDatas())
        if (const Account* locFriend = FriendOf(*locStatus))
            for (const Data* locRecord : std::initializer_list<const Data*>{locStatus, locFriend})
                Subscribe(locRecord, &Data::onSet, friendListener.get(), [this] { UpdateOnlineFriendCount(); });
    UpdateOnlineFriendCount();
}

// Counts confirmed friends who are not offline: with three friends, one of them offline, both
// labels read "2". At zero both panels are hidden.
void TopBarLayout::UpdateOnlineFriendCount() {
    const auto locCount = std::ranges::count_if(Statuses()->GetDatas(), [](const FriendStatus* parStatus) {
        const Account* locFriend = FriendOf(*parStatus);
        return locFriend && parStatus->friendshipStatus == FriendshipStatus::FRIEND &&
               locFriend->connectionStatus != ConnectionStatus::OFFLINE;
    });
    const QString locText = locCount > MAX_SHOWN_FRIEND_COUNT ? "99+" : QString::number(locCount);
    friendCountText->SetText(locText);
    reducedFriendCountText->SetText(locText);
    engine::SetActive(friendCountPanel, locCount > 0);
    engine::SetActive(reducedFriendCountPanel, locCount > 0);
}

} // namespace Kestrom
