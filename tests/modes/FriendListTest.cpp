/*
 * Fills the friend list with accounts in different presences and friendship states, then checks
 * the order of its entries, the menu of each and the commands that they send. An entry needs two
 * records under one id, an account and a friend status, and the fixture adds both. The tests then
 * change those records, the player's own account or the lobby, and read the list again. The
 * remaining tests click through the real window and compare what reached the world.
 */
#include "data/records/Account.h"
#include "data/records/SmallRecords.h"
#include "engine/text/Markup.h"
#include "modes/friends/FriendListLayout.h"
#include "modes/lobby/LobbySceneLayout.h"
#include "modes/lobby/PrivateLobby.h"
#include "support/ScreenTest.h"

namespace {

using namespace Kestrom;
using testing::Contains;
using testing::ElementsAre;
using testing::ElementsAreArray;
using testing::IsEmpty;
using testing::Not;
using Entry = FriendItemLayout::ContextMenuEntry;

struct FriendList : test::ScreenTest {
    void SetUp() override {
        StartAtHome();
        // The menus depend on the player's own presence as well as the friend's, so each test
        // starts from a known one.
        Set(You(), {{"connectionStatus", "ONLINE"}});
    }
    // Returns the stored account itself, so a test can change it later and use its address to find
    // the entry. The date matters for those recently played with, who are sorted by it.
    Account& Friend(qint64 parId, const QString& parName, const QString& parPresence, const QString& parStatus,
                    const QString& parDate = "0") {
        Account& locAccount =
            Add<Account>(parId, "friends", {{"userName", parName}, {"connectionStatus", parPresence}, {"level", "7"}});
        Add<FriendStatus>(parId, "friendStatus", {{"friendshipStatus", parStatus}, {"creationDate", parDate}});
        return locAccount;
    }
    static FriendListLayout& List() { return FriendListLayout::Get(); }
    QStringList Names() {
        QStringList locNames;
        for (const FriendItemLayout* locEntry : List().GetEntries())
            locNames.append(locEntry->account->userName);
        return locNames;
    }
    // Needs an account that has an entry in the list, since the result of GetEntry is used
    // unchecked. The order of the menu is kept, as the tests compare it too.
    QList<Entry> MenuOf(const Account& parAccount) {
        QList<Entry> locEntries;
        for (const auto& locElement : List().GetEntry(&parAccount)->GetContextMenuElements())
            locEntries.append(locElement.contextMenuEntry);
        return locEntries;
    }
};

TEST_F(FriendList, WhatAsksForAttentionComesFirst) {
    // Added in nearly the reverse of the expected order, so a list that merely kept the order of
    // arrival would fail.
    Friend(11, "zed", "OFFLINE", "FRIEND");
    Friend(12, "Amy", "OFFLINE", "FRIEND");
    Friend(13, "Bea", "ONLINE", "FRIEND");
    Friend(14, "Old", "ONLINE", "RECENTLY_PLAYED", "100");
    Friend(15, "New", "ONLINE", "RECENTLY_PLAYED", "200");
    Friend(16, "Asker", "ONLINE", "REQUEST_RECIPIENT");
    Friend(17, "Sent", "ONLINE", "REQUEST_INITIATOR");
    Account& locWatcher = Friend(18, "Watcher", "SPECTATING", "FRIEND");
    // The watcher's presence comes before the server lists who watches.
    Add<Account>(18, "gameSpectators");
    List().ReorderFriendList();
    // Watchers lead, then open requests, then recent opponents with the newest first (200 before
    // 100). Friends follow, online before offline and then by name, and a request of one's own
    // comes last although its recipient is online.
    EXPECT_THAT(Names(), ElementsAre("Watcher", "Asker", "New", "Old", "Bea", "Amy", "zed", "Sent"));

    Do("click TopBarLayout.friendsButton");
    Do("await friendList");
    EXPECT_THAT(Texts("friendList"), Contains("Watching you"));
    EXPECT_THAT(Texts("friendList"), Contains("Wants to be your friend"));
    Shot("friend-list");
    // A badge that asks for attention is seen whole, at the first entry too.
    int locBadges = 0;
    for (const FriendItemLayout* locEntry : List().GetEntries()) {
        const QQuickItem* locBadge = locEntry->notificationImage;
        if (!locBadge->isVisible())
            continue;
        // The nearest clipping ancestor decides what is cut off, so the badge is mapped into its
        // coordinates and has to fit there whole.
        const QQuickItem* locClip = locEntry->parentItem();
        while (!locClip->clip())
            locClip = locClip->parentItem();
        EXPECT_TRUE(locClip->boundingRect().contains(locBadge->mapRectToItem(locClip, locBadge->boundingRect())))
            << locEntry->account->userName.toStdString();
        ++locBadges;
    }
    // Without this the loop would also pass if no badge were visible at all.
    EXPECT_GT(locBadges, 0);
    EXPECT_THAT(MenuOf(locWatcher), ElementsAre(Entry::FRIENDLIST_SEND_MESSAGE, Entry::FRIENDLIST_REMOVE));
    EXPECT_THAT(TakeLog(), IsEmpty());
}

TEST_F(FriendList, TheMenuFollowsPresenceAndTheLobby) {
    Account& locQueued = Friend(21, "Queued", "IN_QUEUE", "FRIEND");
    Account& locOnline = Friend(22, "Online", "ONLINE", "FRIEND");
    Account& locPlaying = Friend(23, "Playing", "INGAME", "FRIEND");
    Account& locAsker = Friend(24, "Asker", "ONLINE", "REQUEST_RECIPIENT");
    EXPECT_THAT(MenuOf(locQueued), ElementsAre(Entry::FRIENDLIST_REMOVE));
    // A friend in the queue is shown as offline, and the menu offers neither a message nor an
    // invitation to match.
    EXPECT_EQ(List().GetEntry(&locQueued)->friendStatusText->ShownText(), "Offline");
    EXPECT_THAT(MenuOf(locOnline), ElementsAre(Entry::FRIENDLIST_INVITE_TO_LOBBY, Entry::FRIENDLIST_SEND_MESSAGE,
                                               Entry::FRIENDLIST_REMOVE));
    EXPECT_THAT(MenuOf(locPlaying),
                ElementsAre(Entry::FRIENDLIST_SPECTATE_GAME, Entry::FRIENDLIST_SEND_MESSAGE, Entry::FRIENDLIST_REMOVE));
    EXPECT_THAT(MenuOf(locAsker), ElementsAre(Entry::FRIENDLIST_FRIEND_REQUEST));

    // Both sides get a tournament here, and with it the invitation to one appears in the menu.
    Set(You(), {{"tournamentId", "4"}});
    Set(locOnline, {{"tournamentId", "4"}});
    EXPECT_THAT(MenuOf(locOnline), Contains(Entry::FRIENDLIST_INVITE_TO_TOURNAMENT));
    // Being listed in the lobby takes both invitations away again, the one to the tournament
    // included.
    Add<Account>(22, "lobby");
    EXPECT_THAT(MenuOf(locOnline), ElementsAre(Entry::FRIENDLIST_SEND_MESSAGE, Entry::FRIENDLIST_REMOVE))
        << "Already in the lobby";

    // A member who does not moderate suggests, in a tournament lobby only friends with a tournament.
    Account& locOther = Friend(25, "Other", "ONLINE", "FRIEND");
    Set(You(), {{"connectionStatus", "IN_LOBBY"}});
    GameStateManager::Get().privateLobby = std::make_shared<PrivateLobby>();
    GameStateManager::Get().privateLobby->isTournament = true;
    // The same friend is tried without and with a tournament, so the tournament id alone makes the
    // difference.
    EXPECT_THAT(MenuOf(locOther), Not(Contains(Entry::FRIENDLIST_SUGGEST_TO_LOBBY)));
    Set(locOther, {{"tournamentId", "4"}});
    EXPECT_THAT(MenuOf(locOther), Contains(Entry::FRIENDLIST_SUGGEST_TO_LOBBY));
    // The lobby was put into the shared state manager by hand, so it is taken out again before the
    // test ends.
    GameStateManager::Get().privateLobby.reset();
}

TEST_F(FriendList, InvitingWithoutALobbyOpensOneFirst) {
    Friend(31, "Tobin", "ONLINE", "FRIEND");
    // Empties the sent commands, so that the final check sees just those caused by the clicks.
    SentTo(world);
    Do("click TopBarLayout.friendsButton");
    Do("await friendList");
    Do("click friendEntry");
    Do("click text:\"Invite to a lobby\"");
    // The state alone is not enough to wait for; the lobby's setup layout has to exist as well.
    Until([this] { return State() == "GameLobbyState" && LobbySceneLayout::GetPrivateLobbySetupLayout(); });
    Settle();
    // The order is the point: the lobby has to be requested before anybody can be invited to it.
    EXPECT_THAT(SentTo(world), ElementsAre("createLobby|isTournament:0", "gameInvite|accountId:31"));
    EXPECT_EQ(State(), "GameLobbyState");
}

TEST_F(FriendList, AnEntryGoesWhenItsFriendshipEnds) {
    Account& locFriend = Friend(41, "Tobin", "ONLINE", "FRIEND");
    ASSERT_NE(List().GetEntry(&locFriend), nullptr);
    Set(*DataManager::Get().GetData<FriendStatus>(41), {{"friendshipStatus", "REFUSED"}});
    // The lookup forgets the entry at once, while the list itself is read two frames later. The
    // account stays stored, so its address is still good to ask with.
    EXPECT_EQ(List().GetEntry(&locFriend), nullptr);
    Frames(2);
    EXPECT_THAT(Names(), IsEmpty());
}

TEST_F(FriendList, AddingByNameSendsOnlyWhatCanTravel) {
    Do("click TopBarLayout.friendsButton");
    Do("await friendList");
    SentTo(world);
    for (const auto& [locTyped, locSent] :
         {std::pair("Tobin", "requestFriendship|userName:Tobin"), std::pair("", "")}) {
        List().friendInputField->text = QString(locTyped);
        Do("click addFriendButton");
        const QStringList locCommands = SentTo(world);
        // An empty expectation stands for no command at all, any other for exactly that one
        // command.
        EXPECT_EQ(locCommands, QString(locSent).isEmpty() ? QStringList() : QStringList{locSent});
    }
    Do("click friendSettingsButton");
    Do("click refuseRequests");
    // The loop has already taken the earlier commands, so this one comes from the click on the
    // setting alone.
    EXPECT_THAT(SentTo(world), ElementsAre("refuseFriendRequests|refuse:1"));
}

} // namespace
