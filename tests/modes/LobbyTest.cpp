/*
 * Drives the private lobby of a running client with server lines and checks what the player sees
 * and what goes back to the server. A test calls Enter to open the lobby screen, feeds a lobby
 * state, lets a few frames pass and then reads the rows, the texts and the ready button. Enter has
 * to come before Screen, which dereferences the layout of the open lobby scene. One test skips
 * Enter and stays on the home screen, to see what lobby messages do there.
 */
#include "app/screens/GameStateManager.h"
#include "modes/lobby/LobbyMessages.h"
#include "modes/lobby/LobbySceneLayout.h"
#include "modes/lobby/PrivateLobby.h"
#include "modes/lobby/PrivateLobbyDeckLayout.h"
#include "modes/lobby/PrivateLobbySetupLayout.h"
#include "support/ScreenTest.h"
#include "ui/widgets/AccountLayout.h"

namespace {

using namespace Kestrom;
using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::Not;

// Account ids above 32 bits, as the server hands them out.
constexpr qint64 TOBIN = 5'000'000'001;
constexpr qint64 IDA = 5'000'000'002;
constexpr qint64 OSKAR = 5'000'000'003;

struct Lobby : test::ScreenTest {
    void SetUp() override {
        StartAtHome();
        for (const auto& [locId, locName] :
             {std::pair(TOBIN, "Tobin"), std::pair(IDA, "Ida"), std::pair(OSKAR, "Oskar")})
            Add<Account>(locId, "lobby", {{"userName", locName}, {"connectionStatus", "IN_LOBBY"}});
        Set(You(), {{"connectionStatus", "IN_LOBBY"}});
    }
    std::shared_ptr<PrivateLobby> Enter() {
        // The machine is given the lobby before the transition is asked for. The caller gets the
        // same object, so it can watch fields such as isReady change as messages arrive.
        Machine().privateLobby = std::make_shared<PrivateLobby>();
        Go(MessageType::GO_TO_LOBBY);
        return Machine().privateLobby;
    }
    void FeedState(const QString& parParts) {
        // The account id is filled into the fixed head before parParts is appended, so parParts
        // has to arrive with its own places already filled.
        Feed(QString("$lobbyState|moderatorId:%1|isTournament:0|useTimebank:1|").arg(You().id) + parParts);
        Frames(3);
    }
    static GameStateManager& Machine() { return GameStateManager::Get(); }
    static PrivateLobbySetupLayout& Screen() { return *LobbySceneLayout::GetPrivateLobbySetupLayout(); }
    bool IsReadyOn() { return Screen().readyButton->interactable; }
};

TEST(LobbyIdLists, AreReadFromTheirBrackets) {
    // Entries that are no number are dropped, not read as 0: "[ ,7]" gives 7 alone and
    // "[5000000001,x,3]" gives two ids. 5000000001 is past the 32-bit range, so a narrower
    // conversion would lose it.
    const struct {
        QString text;
        QList<qint64> ids;
    } locCases[]{
        {"[]", {}}, {"[12]", {12}}, {"[12, 7]", {12, 7}}, {"[ ,7]", {7}}, {"[5000000001,x,3]", {5000000001, 3}},
        {"", {}}};
    for (const auto& locCase : locCases)
        EXPECT_EQ(LobbyState::ConvertListParamsToInts(locCase.text), locCase.ids) << locCase.text.toStdString();
}

// Each state fed replaces the one before, and the row count follows: two seats give 2, two
// spectators more give 4, one spectator fewer gives 3. The last state has one player and still
// gives 2, since an empty seat keeps its row.
TEST_F(Lobby, TheStateFillsTheSeatsAndTheRowsWithLongIds) {
    const auto locLobby = Enter();
    FeedState(QString("player1Id:%1|player2Id:%2|spectatorIds:[]").arg(You().id).arg(TOBIN));
    EXPECT_EQ(locLobby->player2, DataManager::Get().GetData<Account>(TOBIN));
    EXPECT_EQ(Screen().GetAccountListItems().size(), 2);
    EXPECT_EQ(Machine().GetDeckSelectionMode(), GameMode::PRIVATE);
    EXPECT_TRUE(IsReadyOn());
    EXPECT_THAT(Texts("lobbyMembers"), Contains("Tobin"));
    Shot("lobby-two-seats");

    // One arg call fills both places marked %4, so Oskar is a spectator and pending at once. He
    // still has a single row: 2 seats and 2 spectators make 4.
    FeedState(QString("player1Id:%1|player2Id:%2|spectatorIds:[%3, %4]|pendingIds:[%4]")
                  .arg(You().id)
                  .arg(TOBIN)
                  .arg(IDA)
                  .arg(OSKAR));
    EXPECT_EQ(Screen().GetAccountListItems().size(), 4);
    EXPECT_THAT(Texts("lobbyMembers"), Contains("Invited"));
    EXPECT_FALSE(IsReadyOn()) << "An invitation is open";

    FeedState(QString("player1Id:%1|player2Id:%2|spectatorIds:[%3]").arg(You().id).arg(TOBIN).arg(IDA));
    EXPECT_EQ(Screen().GetAccountListItems().size(), 3);
    EXPECT_TRUE(IsReadyOn());
    // Ida is a spectator, yet her status blocks the start too. No new lobby state is fed: the
    // change of her record is enough to switch the button.
    Set(*DataManager::Get().GetData<Account>(IDA), {{"connectionStatus", "INGAME"}});
    EXPECT_FALSE(IsReadyOn());
    EXPECT_THAT(Texts(), Contains("Wait: a member is still in a game."));
    Set(*DataManager::Get().GetData<Account>(IDA), {{"connectionStatus", "IN_LOBBY"}});
    EXPECT_TRUE(IsReadyOn());

    FeedState(QString("player1Id:%1|spectatorIds:[]").arg(You().id));
    EXPECT_EQ(Screen().GetAccountListItems().size(), 2);
    EXPECT_FALSE(IsReadyOn()) << "A seat is empty";
    // The empty seat's row shows no one, not even a wayfarer.
    const auto locWayfarer = [](const LobbyAccountListItem* parRow) {
        return engine::Require(parRow->findChild<QQuickItem*>("lobbyMemberWayfarer"), "wayfarer").isVisible();
    };
    EXPECT_TRUE(locWayfarer(Screen().GetAccountListItems().at(0)));
    EXPECT_FALSE(locWayfarer(Screen().GetAccountListItems().at(1)));
    EXPECT_THAT(TakeLog(), IsEmpty());
}

TEST_F(Lobby, TheModeratorsMenuSeatsAndSendsOut) {
    Enter();
    FeedState(QString("player1Id:%1|spectatorIds:[%2]").arg(You().id).arg(TOBIN));
    // Takes the lines sent while entering, so that the exact match after the click sees just the
    // one line the menu sends.
    SentTo(world);
    // Rows 0 and 1 belong to the two seats, even with seat 2 empty, so the first spectator is at
    // index 2.
    LobbyAccountListItem* locRow = Screen().GetAccountListItems().at(2);
    Screen().DisplayAccountContextMenu(locRow->GetAccount(), QPointF(400, 400));
    Frames(2);
    EXPECT_THAT(Texts("CustomContextMenu"),
                ElementsAre("Seat as player 1", "Seat as player 2", "Send out of the lobby"));
    Shot("lobby-member-menu");
    Do("click text:\"Seat as player 2\"");
    EXPECT_THAT(SentTo(world), ElementsAre("lobbyChangeRole|accountId:5000000001|role:PLAYER_2"));
}

TEST_F(Lobby, AFinishedSeriesShowsItsWinnerAndLetsThePlayersGoFreely) {
    Enter();
    const QString locSeats =
        QString("isTournament:1|player1Id:%1|player2Id:%2|matchesFormat:3|").arg(You().id).arg(TOBIN);
    Feed(QString("$lobbyState|moderatorId:%1|useTimebank:1|").arg(You().id) + locSeats + "player1Wins:2|player2Wins:1");
    Frames(3);
    EXPECT_EQ(Texts("lobbySeat1Wins"), QStringList{"2"});
    EXPECT_FALSE(IsShown("lobbySeat1Winner")) << "Not before the server names the winner";
    // Tobin is named winner although the wins fed above stand 2 to 1 for the other seat: the mark
    // follows winnerId, not a comparison of the wins.
    Feed(QString("$lobbyMatchesCompleted|winnerId:%1").arg(TOBIN));
    Frames(3);
    EXPECT_TRUE(IsShown("lobbySeat2Winner"));
    EXPECT_FALSE(IsShown("lobbySeat1Winner"));
    EXPECT_FALSE(IsReadyOn());
    // The seats keep their badges without levels when the records change after the games.
    Set(*DataManager::Get().GetData<Account>(TOBIN), {{"level", "13"}});
    Set(You(), {{"level", "13"}});
    Frames(2);
    for (QQuickItem* locDock : {Screen().player1EmblemDock.data(), Screen().player2EmblemDock.data()}) {
        const auto* locBadge = qobject_cast<AccountLayout*>(locDock->childItems().value(0));
        ASSERT_TRUE(locBadge);
        EXPECT_FALSE(engine::IsActiveSelf(locBadge->levelPanel));
    }
    Shot("lobby-series-won");
    // Leaving a finished series asks nothing.
    SentTo(world);
    Do("click TopBarLayout.reducedBackButton");
    Until([this] { return State() == "HomeState"; });
    EXPECT_THAT(SentTo(world), Contains("leaveLobby"));
    EXPECT_THAT(TakeLog(), IsEmpty());
}

TEST_F(Lobby, NotReadyWaitsForTheLobbyOnlyWhereItCanComeAndNeverHoldsTheQueue) {
    // Enter would open the lobby screen, so the lobby is set by hand while the player stays at
    // home. isReady starts true so that the reset can be seen.
    const auto locLobby = std::make_shared<PrivateLobby>();
    locLobby->isReady = true;
    Machine().privateLobby = locLobby;
    // On the home screen, which no lobby scene will replace.
    Feed("$lobbyNotReady|accountId:5000000001");
    Frames(3);
    EXPECT_FALSE(locLobby->isReady);
    EXPECT_THAT(Texts(), Contains("Tobin went back to the lobby."));
    // If the not-ready line were still waiting for a lobby scene, this one would stay behind it in
    // the queue and the lobby would not be cleared.
    Feed("$removeFromLobby|kicked:1");
    Frames(3);
    EXPECT_EQ(Machine().privateLobby, nullptr) << "The next message ran";
    Until([this] { return Texts().contains("You were sent out of the lobby."); });
    EXPECT_EQ(State(), "HomeState");
}

TEST_F(Lobby, NotReadyBringsThePlayersBackFromTheirDecks) {
    Add<Deck>(3, "decks", {{"name", "Alpha"}});
    const auto locLobby = Enter();
    FeedState(QString("player1Id:%1|player2Id:%2").arg(You().id).arg(TOBIN));
    Feed("$lobbyReady");
    Until([this] { return State() == "DeckSelectionState" && IsShown("lobbyPlayButton"); });
    EXPECT_TRUE(locLobby->isReady);
    Shot("lobby-deck-panel");
    // The ready line names Tobin, so the opponent's toggle turns on and the player's own stays
    // off.
    Feed(QString("$playerReady|accountId:%1").arg(TOBIN));
    Frames(3);
    EXPECT_TRUE(Find<PrivateLobbyDeckLayout>().opponentReadyToggle->isOn);
    EXPECT_FALSE(Find<PrivateLobbyDeckLayout>().playerReadyToggle->isOn);

    Feed(QString("$lobbyNotReady|accountId:%1").arg(You().id));
    Until([this] { return State() == "GameLobbyState" && LobbySceneLayout::GetPrivateLobbySetupLayout(); });
    Settle();
    EXPECT_FALSE(locLobby->isReady);
    EXPECT_FALSE(Texts().join('\n').contains("went back to the lobby")) << "No banner about oneself";
}

} // namespace
