#include "support/DrivenClients.h"

namespace {

using test::Player;
using test::StandInProcess;

/// The built stand-in and two built clients, each in its own process and folders, on real time.
struct TwoPlayersJourney : testing::Test {
    TwoPlayersJourney() {
        for (Player* locPlayer : {&maren, &tobin})
            locPlayer->Start(folder.filePath("standin/client.ini"));
    }

    /// Sign-in, Play, Battle, and the first deck, by real clicks.
    void OpenDeckSelection(Player& parPlayer) {
        parPlayer.SignIn(server.passwords.value(parPlayer.name));
        parPlayer.Do("click TopBarLayout.playButton");
        parPlayer.AwaitState("PlayMenuState");
        parPlayer.Do("click battleButton");
        parPlayer.AwaitState("DeckSelectionState");
    }
    /// What the player sees of a side: its orb's life, then the name, five land counts and quorin of its panel.
    static QStringList Side(Player& parPlayer, bool parIsOwn) {
        QStringList locSeen = parPlayer.Texts(parIsOwn ? "playerOrb" : "rivalOrb");
        const QStringList locPanel =
            parPlayer.Texts(parIsOwn ? "IngameLayout.playerGameInfoPanel" : "IngameLayout.opponentGameInfoPanel");
        // Without the "You" or "Rival" that follows the name, nor the number of a gain that is still rising.
        return locSeen << locPanel.value(0) << locPanel.mid(2, 6);
    }
    /// Each side as its owner sees it and as the other does, once the two have caught up (within 30 s).
    /// "Choose an action" shows as the turn begins, before its lines are all played, when the two clients would still
    /// agree on the board of the turn before: first the player whose turn it is must own the turn's quorin.
    void ExpectTheSameBoard(Player& parActive, int parQuorin) {
        EXPECT_TRUE(parActive.Until([&] { return Side(parActive, true).value(7).toInt() == parQuorin; }))
            << qPrintable(parActive.name + " should own " + QString::number(parQuorin) + " quorin");
        for (int locTry = 0; locTry < 60; ++locTry) {
            if (Side(maren, true) == Side(tobin, false) && Side(tobin, true) == Side(maren, false))
                break;
            maren.Do("wait 0.5");
        }
        const QStringList locMaren = Side(maren, true), locMarenSeen = Side(tobin, false);
        const QStringList locTobin = Side(tobin, true), locTobinSeen = Side(maren, false);
        EXPECT_EQ(locMaren, locMarenSeen);
        EXPECT_EQ(locTobin, locTobinSeen);
        if (locMaren != locMarenSeen || locTobin != locTobinSeen)
            for (Player* locPlayer : {&maren, &tobin}) {
                ADD_FAILURE() << qPrintable(locPlayer->name + " shows: " + locPlayer->Texts({}).join(" | "));
                locPlayer->Shot("two-players-" + locPlayer->name);
            }
    }

    QTemporaryDir folder;
    StandInProcess server{folder};
    Player maren{"Maren", folder}, tobin{"Tobin", folder};
};

TEST_F(TwoPlayersJourney, TwoClientsPlayEachOtherAndAgreeOnTheBoardToTheEnd) {
    OpenDeckSelection(maren);
    OpenDeckSelection(tobin);
    // Together, so that the stand-in pairs them before either meets its simple opponent.
    maren.Do("click searchButton");
    tobin.Do("click searchButton");
    for (Player* locPlayer : {&maren, &tobin}) {
        locPlayer->AwaitState("IngameState");
        locPlayer->Do("await text:Confirm 60");
    }
    EXPECT_EQ(Side(maren, false).value(1), "Tobin") << "Each plays the other, not the simple opponent";
    // A click that lands while the versus splash still fades out is lost: the hand is kept once the panel goes.
    for (Player* locPlayer : {&maren, &tobin})
        for (int locTry = 0; locTry < 5 && locPlayer->IsShown("text:Confirm"); ++locTry) {
            locPlayer->Do("click text:Confirm");
            locPlayer->Ask("gone text:Confirm 3");
        }

    // Two turns each, a draw or a gain of quorin and the end of the turn, by whichever player's turn it is.
    // The stand-in's rules: 3 quorin at the start of each turn, 2 for the second player to begin with, 1 for the
    // action.
    constexpr int QUORIN_PER_TURN = 3, SECOND_PLAYERS_QUORIN = 2;
    QMap<Player*, int> locQuorin;
    Player* locLast = nullptr;
    for (int locTurn = 0; locTurn < 4; ++locTurn) {
        Player* locActive = nullptr;
        for (int locTry = 0; locTry < 100 && !locActive; ++locTry)
            for (Player* locPlayer : {&maren, &tobin})
                if (!locActive && locPlayer->IsShown("text:\"Choose an action\""))
                    locActive = locPlayer;
        ASSERT_TRUE(locActive) << "Nobody's turn came";
        if (locQuorin.isEmpty())
            locQuorin = {{locActive, 0}, {locActive == &maren ? &tobin : &maren, SECOND_PLAYERS_QUORIN}};
        ExpectTheSameBoard(*locActive, locQuorin[locActive] += QUORIN_PER_TURN);
        locActive->Do(locTurn < 2 ? "click drawButton" : "click quorinGainButton");
        locQuorin[locActive] += locTurn < 2 ? 0 : 1;
        locActive->Do("await text:\"End turn\" 10");
        locActive->Do("click endTurnButton");
        locActive->Do("await text:\"Opponent's turn\" 10");
        locLast = locActive;
    }
    // The other's turn has begun.
    Player& locNext = locLast == &maren ? tobin : maren;
    ExpectTheSameBoard(locNext, locQuorin[&locNext] += QUORIN_PER_TURN);

    // A whole match of draws would last many minutes, so Maren gives up.
    maren.Do("click TopBarLayout.reducedSettingsButton");
    maren.Do("click SettingsLayout.surrenderButton");
    maren.Do("click text:Yes");
    // The end panel stands for a few seconds of the server's time, so both clients are watched at once: waiting
    // for one and then reading the other can miss the other's panel on a loaded machine.
    const QMap<Player*, QString> locResults{{&maren, "Defeat"}, {&tobin, "Victory"}};
    QSet<Player*> locSeen;
    QElapsedTimer locTimer;
    for (locTimer.start(); locSeen.size() < 2 && locTimer.elapsed() < 60'000;)
        for (Player* locPlayer : {&maren, &tobin})
            if (!locSeen.contains(locPlayer) && locPlayer->IsShown("EndGameLayout")) {
                // Asked, not done: the panel may go between the two questions.
                const QJsonObject locTexts = locPlayer->Ask("texts EndGameLayout");
                if (locTexts["value"].toVariant().toStringList().contains(locResults[locPlayer]))
                    locSeen.insert(locPlayer);
            }
    EXPECT_TRUE(locSeen.contains(&maren)) << "Maren never saw her defeat";
    EXPECT_TRUE(locSeen.contains(&tobin)) << "Tobin never saw his victory";
    // The winner's coins are shown on the reward screen on the way back.
    tobin.Do("await coinReward 60");
    tobin.Do("wait 1.5");
    tobin.Do("click rewardNextButton");
    for (Player* locPlayer : {&maren, &tobin})
        locPlayer->AwaitState("DeckSelectionState");
    for (Player* locPlayer : {&maren, &tobin})
        locPlayer->ExpectNoLog();
}

} // namespace
