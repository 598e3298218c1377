/*
 * Drives the client's data store with the text lines the server would send and checks the records,
 * rooms, signals and log that result. A line names a command, then fields split by bars, where t
 * picks the record type, id the record and dr the room. Each test feeds lines in order through the
 * fixture, then asks DataManager what it now holds. The log counts as a result too: tests compare
 * it whole, so an extra report fails them as surely as a lacking one. Order within a Feed list
 * matters, since later lines build on what earlier ones stored.
 */
#include "data/LocalPlayerPrefs.h"
#include "data/cards/Card.h"
#include "data/records/Account.h"
#include "data/records/DailyQuest.h"
#include "data/rooms/DataRoomMarketItems.h"
#include "data/rooms/DeckRooms.h"
#include "data/rooms/FriendRooms.h"
#include "engine/text/Markup.h"
#include "link/FakeMatch.h"
#include "link/net/WorldNetworkManager.h"
#include "link/net/account/AuthenticationManager.h"
#include "support/ClientTest.h"

using namespace Kestrom;
using namespace testing;

namespace {

// Goes through std::string because HasSubstr works on standard strings and the log holds QStrings.
auto Mentions(const char* parText) {
    return Property(&QString::toStdString, HasSubstr(parText));
}

class StoreTest : public test::ClientTest {
protected:
    StoreTest() {
        StartGame();
        // Drops what starting the game logged, so that an ElementsAre on the log sees just the
        // lines the test itself caused.
        TakeLog();
    }

    static DataManager& Store() { return DataManager::Get(); }
    static Card* CardOf(qint64 parId) { return Store().GetData<Card>(parId); }
    // Keeps the order of the list, so a comparison with ElementsAre checks the order of a room as
    // well as its content.
    template <class T>
    static QList<qint64> Ids(const QList<T*>& parRecords) {
        QList<qint64> locIds;
        for (const T* locRecord : parRecords)
            locIds.append(locRecord->id);
        return locIds;
    }

    // Receiver for the lambdas the tests connect, which capture locals of the test body. As a
    // member of the derived class it is destroyed before the ClientTest destructor runs, and its
    // connections end with it.
    QObject context;
};

TEST_F(StoreTest, FieldsAreSetFromTextAndKeepTheirColons) {
    // The account id does not fit in 32 bits, so a narrowing anywhere on the way would lose the
    // record. A field without a colon is reported and skipped while the fields after it still
    // apply. Only the first colon splits a field, so "name:Plan: B" keeps the rest as its value.
    Feed({"$sset|t:ACCOUNT|dr:lobby|id:5000000000|userName:Ann|bare|level:X|status:VALIDATED|canSetRecruiter:tRUE",
          "$sset|id:7|t:DECK|dr:decks|name:Plan: B"});
    EXPECT_THAT(TakeLog(), ElementsAre("Incorrect sset value: bare"));
    const Account& locAccount = *Store().GetData<Account>(5000000000);
    EXPECT_TRUE(locAccount.userName == "Ann" && locAccount.IsValidated() && locAccount.canSetRecruiter);
    // A level that is no number is read as -2 and adds nothing to the log, which held one entry
    // for "bare" alone.
    EXPECT_EQ(locAccount.level, -2);
    EXPECT_EQ(Store().GetData<Deck>(7)->name, "Plan: B");

    int locEvents = 0;
    QObject::connect(&locAccount, &Data::onSet, &context, [&] { ++locEvents; });
    // Two of these lines address the account, yet onSet is expected once: the empty userName
    // leaves "Ann" in place and does not count as a change.
    Feed({"$set|id:5000000000|coins:12|t:ACCOUNT", "$set|id:5000000000|userName:|t:ACCOUNT",
          "$set|id:7|name:a:b:c|t:DECK"});
    EXPECT_EQ(locAccount.coins, 12);
    EXPECT_EQ(locAccount.userName, "Ann");
    EXPECT_EQ(locEvents, 1);
    EXPECT_EQ(Store().GetData<Deck>(7)->name, "a:b:c");
}

TEST_F(StoreTest, ABadLineIsLoggedChangesNothingAndLetsTheNextRun) {
    // Gives the store one known record, with coins at 1. Most bad lines below try to set coins to
    // 2, so a line applied in part would show.
    Feed("$sset|id:0|t:ACCOUNT|dr:opponent|coins:1");
    // Each pair holds a bad line and a piece of the single report it must cause. In several lines
    // the fault stands beside valid parts, as with status:KING before coins:2 or the id 0 before
    // x, to prove that the valid parts are not applied either.
    const std::pair<const char*, const char*> CASES[] = {
        {"$set|id:0|coins:2|t:GHOST", "Prototype GHOST does not exist!"},
        {"$set|id:0|coins:2", "lacks its parameter t"},
        {"$set|id:zero|coins:2|t:ACCOUNT", "zero"},
        {"$set|id:0|coins|t:ACCOUNT", "coins"},
        {"$set|id:0|coins:99999999999|t:ACCOUNT", "99999999999"},
        {"$set|id:0|canSetRecruiter:1|t:ACCOUNT", "canSetRecruiter"},
        {"$set|id:4|coins:2|t:ACCOUNT", "Data 4 type : Kestrom::Account is missing coins:2"},
        {"$sset|id:|t:ACCOUNT|dr:lobby|coins:2", "is no"},
        {"$sset|id:0|t:ACCOUNT|dr:lobby|status:KING|coins:2", "KING"},
        {"$setDataIds|t:ACCOUNT|dr:lobby|0|x", "\"x\""},
        {"$add|id:0|t:ACCOUNT|dr:nowhere", "nowhere dataRoom not found"},
        {"$add|id:0|t:ACCOUNT|dr:collection|q:1", "is ignored"},
        {"$add|id:1|t:CARD|dr:lobby", "is ignored"},
        {"$add|id:1|t:CARD|dr:you", "is ignored"},
        {"$remove|id:0|t:ACCOUNT|dr:nowhere", "nowhere"},
        {"$remove|id:0|t:ACCOUNT|dr:lobby", "is not in DataRoom lobby"},
        {"$clearRoom|dr:nowhere", "Tried to clear dataroom nowhere"},
    };
    for (const auto& [locLine, locReport] : CASES) {
        SCOPED_TRACE(locLine);
        Feed(locLine);
        // Exactly one entry is allowed. The log is taken in each round, so a report cannot leak
        // into the next case.
        EXPECT_THAT(TakeLog(), ElementsAre(Mentions(locReport)));
        EXPECT_EQ(Store().GetAiAccount()->coins, 1);
        // The lobby must stay empty even after the lines that name it with a valid id, and a card
        // sent to "you" must not become the local account.
        EXPECT_THAT(Store().GetDatas<Account>("lobby"), IsEmpty());
        EXPECT_EQ(Store().GetYouAccount(), nullptr);
    }
}

TEST_F(StoreTest, RecordRoomsKeepTheOrderOfArrival) {
    int locAdds = 0;
    QObject::connect(Store().GetRoom<RecordRoom>("dailyQuests"), &RecordRoom::onAdd, &context, [&] { ++locAdds; });
    // Quests 3, 1, 4, 5 and 6 arrive, then 3 is removed and listed again. It comes back at the
    // end, so the order is 1, 4, 5, 6, 3. Quest 6 stays although the id list lacks it, so
    // $setDataIds adds and does not replace.
    Feed({"$sset|id:3|t:DAILY_QUEST|dr:dailyQuests", "$sset|id:1|t:DAILY_QUEST|dr:dailyQuests",
          "$sset|id:4|t:DAILY_QUEST|dr:dailyQuests|unlockDate:2030-01-01 10:00",
          "$sset|id:5|t:DAILY_QUEST|dr:dailyQuests|status:PENDING",
          "$sset|id:6|t:DAILY_QUEST|dr:dailyQuests|source:SECONDARY_OBJECTIVE",
          "$remove|id:3|t:DAILY_QUEST|dr:dailyQuests", "$setDataIds|t:DAILY_QUEST|dr:dailyQuests|3|1|404"});
    // Quest 4 is left out for its unlockDate, 5 for its status and 6 for its source, which makes
    // it a solo objective instead.
    EXPECT_THAT(Ids(Store().GetCurrentlyActiveDailyQuests()), ElementsAre(1, 3));
    EXPECT_THAT(Ids(Store().GetCurrentlyActiveSoloObjectives()), ElementsAre(6));
    // Five arrivals plus the return of quest 3. Quest 1 was already in the room and 404 has no
    // record, so neither raises onAdd.
    EXPECT_EQ(locAdds, 6);
}

TEST_F(StoreTest, TheCollectionAddsUpAndKeepsItsCards) {
    const DataRoomCollection& locCollection = *Store().GetCollection();
    // $setQuantity adds to what is there: card 1 gets 1 and 1, which makes 2. The gold copy is
    // counted apart and joins the sum only when the second argument is true, giving 3.
    Feed({"$setQuantity|t:CARD|dr:collection|1:1|2:4", "$setQuantity|t:CARD|dr:collection|1:1",
          "$add|id:1|t:GOLD_CARD|dr:collection|q:1", "$remove|id:2|t:CARD|dr:collection|q:4"});
    EXPECT_EQ(locCollection.GetCollectionQuantity(CardOf(1), false), 2);
    EXPECT_EQ(locCollection.GetCollectionQuantity(CardOf(1), true), 3);
    // All 4 copies of card 2 were removed, but the collection keeps its entry at zero.
    EXPECT_TRUE(locCollection.HasItem(CardOf(2)));
    // The sum of 4,000,000,000 exceeds an int, so the count has to stop at INT_MAX instead of
    // wrapping to a negative number.
    Feed({"$add|id:3|t:CARD|dr:collection|q:2000000000", "$add|id:3|t:CARD|dr:collection|q:2000000000"});
    EXPECT_EQ(locCollection.GetCollectionQuantity(CardOf(3), false), INT_MAX);
    Feed("$remove|id:3|t:CARD|dr:collection|q:2000000000");
    // Removal starts from the capped count, not the true sum: 2,147,483,647 less 2,000,000,000
    // leaves 147,483,647.
    EXPECT_EQ(locCollection.GetCollectionQuantity(CardOf(3), false), INT_MAX - 2000000000);
    Feed("$clearRoom|dr:collection");
    EXPECT_EQ(locCollection.GetCollectionSize(), 0);
    EXPECT_TRUE(locCollection.HasItem(CardOf(1)));
}

TEST_F(StoreTest, ADeckRoomReportsItsCopiesAndFollowsItsDeck) {
    // With id -1 the deck's room is not listed under a name. UpdateId(40) makes it reachable as
    // deck40, which the lines fed below rely on.
    Deck& locDeck = *Store().DataNew<Deck>(-1);
    EXPECT_FALSE(Store().HasRoom("deck-1"));
    locDeck.UpdateId(40);
    QList<std::pair<qint64, int>> locChanges;
    // Both signals feed one list, so it shows their order as well. The count in the item is the
    // one after the change: a removal of both copies reports 0, not 2.
    for (const auto locSignal : {&ItemRoom::onAddItem, &ItemRoom::onRemoveItem})
        QObject::connect(locDeck.dataRoomDeck, locSignal, &context, [&](const Item& parItem) {
            locChanges.append({parItem.card->id, parItem.count});
        });

    Feed({"$add|id:1|t:CARD|dr:deck40|q:2", "$add|id:2|t:CARD|dr:deck40|q:29", "$remove|id:1|t:CARD|dr:deck40|q:2"});
    // A deck drops a card whose count reaches zero, unlike the collection, which keeps it.
    EXPECT_FALSE(locDeck.dataRoomDeck->HasItem(CardOf(1)));
    // The result is a sum over the copies: 29 times the cost of card 2.
    EXPECT_EQ(locDeck.dataRoomDeck->GetQuorinAverage(), 29 * CardOf(2)->costs[Currency::quorin]);
    EXPECT_TRUE(locDeck.IsComplete());
    // The same 29 copies are complete in the starting mode and incomplete in prod, so IsComplete
    // reads the mode at each call.
    ApplicationManager::worldNetworkManager->serverInstanceMode = InstanceMode::prod;
    EXPECT_FALSE(locDeck.IsComplete());

    // Clearing reports each card still held with count 0. The line for deck41, which has no deck
    // record, makes a room of its own and must not reach the listeners of deck40.
    Feed({"$clearRoom|dr:deck40", "$add|id:1|t:CARD|dr:deck41|q:1"});
    EXPECT_THAT(locChanges, ElementsAre(Pair(1, 2), Pair(2, 29), Pair(1, 0), Pair(2, 0)));
    EXPECT_EQ(Store().GetRoom<DataRoomDeck>("deck41")->GetSize(), 1);
}

TEST_F(StoreTest, LookupsAndTheFriendListForgetAClearedRoom) {
    auto& locStatuses = *Store().GetRoom<DataRoomFriendStatus>("friendStatus");
    const auto& locMarket = *Store().GetRoom<DataRoomMarketItems>("ownedMarketItems");
    QStringList locEvents;
    QObject::connect(&locStatuses, &DataRoomFriendStatus::onUpdateFriend, &context, [&] { locEvents += "update"; });
    QObject::connect(&locStatuses, &DataRoomFriendStatus::onRemoveFriend, &context, [&] { locEvents += "remove"; });
    // The account and the friend status share id 8 and stay separate records, since a record is
    // found by type and id together. gemPrice and GemPrice name the same price, so the later 90
    // replaces 120.
    Feed({"$sset|id:8|t:ACCOUNT|dr:friends|userName:Bea", "$sset|id:8|t:FRIEND_STATUS|dr:friendStatus",
          "$set|id:8|friendshipStatus:FRIEND|t:FRIEND_STATUS",
          "$sset|id:9000|t:MARKET_ITEM|dr:ownedMarketItems|reference:Crate|gemPrice:120|GemPrice:90"});
    EXPECT_NE(Store().GetFriendDataRoom()->FindAccountByName("BEA"), nullptr);
    MarketItem& locCrate = *locMarket.GetMarketItemByReference("crate");
    EXPECT_EQ(locCrate.prices, (QMap<MarketCurrency, int>{{MarketCurrency::GEM, 90}}));
    // -1 stands for no store price until SetEffectiveStorePrice supplies one along with its
    // currency symbol.
    EXPECT_EQ(locCrate.GetEffectiveStorePrice(), -1);
    locCrate.SetEffectiveStorePrice(499, "kr");
    EXPECT_EQ(std::pair(locCrate.GetEffectiveStorePrice(), locCrate.GetEffectiveStoreCurrencySymbol()),
              std::pair(499, QString("kr")));

    // The last line changes the status after its room was cleared. The expected events end with
    // "remove", so a cleared room no longer passes on changes of the records it held.
    Feed({"$clearRoom|dr:friends", "$clearRoom|dr:friendStatus", "$clearRoom|dr:ownedMarketItems",
          "$set|id:8|friendshipStatus:REFUSED|t:FRIEND_STATUS"});
    EXPECT_EQ(Store().GetFriendDataRoom()->FindAccountByName("Bea"), nullptr);
    EXPECT_EQ(locStatuses.FindFriendStatusByFriendId(8), nullptr);
    EXPECT_EQ(locMarket.GetMarketItemByReference("Crate"), nullptr);
    EXPECT_THAT(locEvents, ElementsAre("update", "update", "remove"));
}

TEST_F(StoreTest, ANameTakenByAnotherRoomIsFreedAndAClearEmptiesAllButTheCards) {
    // No deck 41 exists yet, so this line creates the room. The deck made next brings its own
    // empty room and takes over the name.
    Feed("$add|id:1|t:CARD|dr:deck41|q:2");
    auto* locEarly = Store().GetRoom<DataRoomDeck>("deck41");
    const Deck& locDeck = *Store().DataNew<Deck>(41);
    EXPECT_EQ(Store().GetRoom<DataRoomDeck>("deck41"), locDeck.dataRoomDeck);
    EXPECT_EQ(locDeck.dataRoomDeck->GetSize(), 0);
    // The displaced room object lives on with its 2 cards. Only the lookup by name has moved to
    // the deck's room.
    EXPECT_EQ(locEarly->GetSize(), 2);
    Store().RemoveDataRoom("deck41");
    EXPECT_FALSE(Store().HasRoom("deck41"));

    Feed({"$sset|id:3|t:ACCOUNT|dr:friends|userName:Cal", "$setQuantity|t:CARD|dr:collection|1:2",
          "$sset|id:9|t:DAILY_QUEST|dr:dailyQuests"});
    // Accounts and quests vanish with their rooms' content, while card records stay and just their
    // quantities go. The rooms themselves remain listed, so looking up "friends" still gives an
    // object to ask.
    Store().ClearDataRooms();
    EXPECT_EQ(Store().GetData<Account>(3), nullptr);
    EXPECT_EQ(Store().GetData<DailyQuest>(9), nullptr);
    EXPECT_NE(CardOf(1), nullptr);
    EXPECT_EQ(Store().GetCollection()->GetCollectionSize(), 0);
    EXPECT_EQ(Store().GetRoom<RecordRoom>("friends")->Size(), 0);
    EXPECT_TRUE(Store().GetActiveDailyQuestsAndObjectives().isEmpty());
}

TEST_F(StoreTest, SpectatorsAreAnnouncedOnlyDuringAMatch) {
    QStringList locMessages;
    QObject::connect(&Store(), &DataManager::onMessageToDisplay, &context,
                     [&](const QString& parText) { locMessages += engine::markup::Strip(parText); });
    // Joins before there is a match, so no message is due. The account still has to be in the room
    // for its departure to be announced later.
    Feed("$sset|id:2|t:ACCOUNT|dr:gameSpectators|userName:Early");
    const test::FakeMatch locMatch;
    // The name holds markup on purpose. Strip removes real tags from the message, so the tags
    // survive only if the name was escaped when the message was built.
    Feed({"$sset|id:3|t:ACCOUNT|dr:gameSpectators|userName:<b>x</b>", "$remove|id:2|t:ACCOUNT|dr:gameSpectators"});
    EXPECT_THAT(locMessages, ElementsAre("<b>x</b> is watching the match.", "Early has stopped watching."));
}

TEST_F(StoreTest, TheGuestTokenGoesOnlyWhenTheLocalAccountIsNamed) {
    AuthenticationManager& locTokens = *AuthenticationManager::GetAuthenticationManager();
    const auto locHasToken = [&] { return locTokens.HasToken(AuthenticationManager::TokenType::WEAK); };
    locTokens.SetWeakToken("weak");
    // None of these may cost the token: account 2 is not the local one, GUEST is still a guest,
    // and the empty status changes nothing. Only the later REGULAR on account 1 removes it.
    Feed({"$sset|id:2|t:ACCOUNT|dr:friends|status:REGULAR", "$sset|id:1|t:ACCOUNT|dr:you|status:GUEST",
          "$set|id:1|status:|t:ACCOUNT", "$set|id:2|status:VALIDATED|t:ACCOUNT"});
    EXPECT_TRUE(locHasToken());
    Feed("$set|id:1|status:REGULAR|t:ACCOUNT");
    EXPECT_FALSE(locHasToken());
}

TEST_F(StoreTest, TheAccountAnswersFromItsFieldsAndTheServersProperties) {
    // Written before any local account exists. Once account 12 is in "you", the same key is looked
    // up as 12_seen, so this value is no longer found under it.
    LocalPlayerPrefs::SetInt("seen", 1);
    Feed("$sset|id:12|t:ACCOUNT|dr:you|userName:guest_1|constructedGodRank:7|arenaTicketFragmentCount:250|level:3|"
         "constructedRank:4|constructedStars:2|arenaPoints:90");
    Account& locYou = *Store().GetYouAccount();
    EXPECT_EQ(locYou.GetUserName(), "Guest");
    EXPECT_EQ(std::tuple(locYou.GetRank(), locYou.GetStarCount(), locYou.GetArenaPoints()), std::tuple(4, 2, 90));
    EXPECT_FALSE(locYou.IsAutomaticPlay());
    EXPECT_EQ(locYou.GetPreviousGodRank(), 7);
    // Without the property for fragments per ticket the count is 0. With 100 per ticket, the 250
    // fragments later make 2 whole tickets.
    EXPECT_EQ(locYou.GetArenaTicketCount(), 0);

    Feed({"$set|id:12|constructedGodRank:5|t:ACCOUNT", "$sset|id:4|t:COMPLETED_QUEST|dr:completedQuests",
          "$sset|id:1|t:PROPERTY|dr:properties|key:fragmentsPerArenaTicket|value:100",
          "$sset|id:2|t:PROPERTY|dr:properties|key:levelRequirementForCrafting|value:4"});
    // The previous rank begins equal to the first one received, 7, and keeps that value when the
    // rank changes to 5.
    EXPECT_EQ(std::pair(locYou.GetPreviousGodRank(), locYou.GetGodRank()), std::pair(7, 5));
    EXPECT_EQ(locYou.GetArenaTicketCount(), 2);
    EXPECT_FALSE(locYou.HasAccessToCrafting());
    // Completed quest 4 does not end the prologue; quest 5 does.
    EXPECT_FALSE(locYou.IsPrologueCompleted());
    Feed("$sset|id:5|t:COMPLETED_QUEST|dr:completedQuests");
    EXPECT_TRUE(locYou.IsPrologueCompleted());

    EXPECT_FALSE(LocalPlayerPrefs::HasKey("seen"));
    LocalPlayerPrefs::SetInt("seen", 2);
    EXPECT_EQ(preferences->GetInt("12_seen"), 2);
}

} // namespace
