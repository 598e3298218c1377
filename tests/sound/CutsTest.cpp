#include "app/ApplicationManager.h"
#include "link/net/CurrentMatch.h"
#include "link/net/GameNetworkManager.h"
#include "link/net/WorldNetworkManager.h"
#include "match/IngameSceneLayout.h"
#include "match/QuorinGame.h"
#include "match/entities/GameCard.h"
#include "match/entities/Location.h"
#include "match/entities/Player.h"
#include "match/zones/HandZone.h"
#include "sound/Mutations.h"
#include "standin/game/GameArea.h"
#include "support/JourneyTest.h"

#include <QElapsedTimer>
#include <QRandomGenerator>

#include <cstdio>

using namespace testing;

namespace {

/// Matches that the client plays by itself in test mode, against the stand-in's simple opponent, while both of its
/// connections are cut now and then, between lines or inside one (QUORIN_CUT_MATCHES matches, one by default). Each
/// must end, with the client and the stand-in agreeing on the last board; a lost answer would leave the match
/// waiting, and a doubled one would part the two boards. Neither connection may lose a numbered command.
class Cuts : public test::JourneyTest {
protected:
    Cuts() {
        configuration.Set("isInTestMode", "true");
        // The deals too come from the seed, so that a seed gives one run.
        server.settings.seed = sound::Seed();
    }

    /// The human is side 0, player 2, whose orb is "playerOrb"; the simple opponent is player 3. Life is the orb's,
    /// as shown: a destroyed orb shows none, and one below zero is as destroyed as one at zero.
    QStringList ShownBoard() {
        const Kestrom::QuorinGame& locGame = Kestrom::RequireGame();
        QStringList locBoard;
        for (Kestrom::GameEntity* locEntity : locGame.GetGameEntities())
            if (const auto* locCell = qobject_cast<Kestrom::Location*>(locEntity))
                locBoard.append(QString("cell %1: %2")
                                    .arg(locCell->gameId)
                                    .arg(locCell->occupierCard ? locCell->occupierCard->gameId : 0));
        locBoard.sort();
        const Kestrom::HandZone* locHands[]{locGame.GetHand(), locGame.GetOpponentHand()};
        for (const int locSide : {0, 1}) {
            auto& locPlayer = locGame.RequireEntity<Kestrom::Player>(2 + locSide);
            const QString locLife = Texts(locSide == 0 ? "playerOrb" : "rivalOrb").value(0);
            locBoard.append(QString("player %1: life %2, quorin %3, hand %4")
                                .arg(2 + locSide)
                                .arg(locLife.isEmpty() ? "0" : locLife)
                                .arg(locPlayer.GetCurrency(Kestrom::Currency::quorin))
                                .arg(locHands[locSide] ? locHands[locSide]->Cards().size() : -1));
        }
        return locBoard;
    }
    static QStringList ServedBoard(const standin::Match& parMatch) {
        QStringList locBoard;
        for (const standin::Cell& locCell : parMatch.GetBoard().cells)
            locBoard.append(QString("cell %1: %2").arg(locCell.id).arg(locCell.occupant ? locCell.occupant->id : 0));
        locBoard.sort();
        for (const int locSide : {0, 1}) {
            const standin::Match::SideView locView = parMatch.ViewOf(locSide);
            locBoard.append(QString("player %1: life %2, quorin %3, hand %4")
                                .arg(2 + locSide)
                                .arg(std::max(0, locView.life))
                                .arg(locView.quorin)
                                .arg(locView.handSize));
        }
        return locBoard;
    }

    /// Says only where the two differ.
    static void ExpectSameBoard(const QStringList& parShown, const QStringList& parServed) {
        QStringList locDifferences;
        for (qsizetype locIndex = 0; locIndex < std::max(parShown.size(), parServed.size()); ++locIndex)
            if (parShown.value(locIndex) != parServed.value(locIndex))
                locDifferences.append("shown \"" + parShown.value(locIndex) + "\", served \"" +
                                      parServed.value(locIndex) + "\"");
        EXPECT_THAT(locDifferences, IsEmpty()) << locDifferences.join("; ").toStdString();
    }

    /// Keeps what the stand-in took from the player on a server, even after that connection has ended.
    static void Record(standin::LineServer& parServer, qint64 parAccountId, QList<qint64>& parReceived) {
        parServer.onCommand = [&parReceived, parAccountId](standin::Connection& parConnection, const auto&) {
            if (parConnection.accountId == parAccountId)
                parReceived = parConnection.Received();
        };
    }
    /// Every numbered command that the client sent arrived once, in order.
    static void ExpectNoneLost(const QList<qint64>& parReceived, qint64 parSent, const char* parWhere) {
        SCOPED_TRACE(parWhere);
        ASSERT_FALSE(parReceived.isEmpty());
        for (qsizetype locIndex = 1; locIndex < parReceived.size(); ++locIndex)
            ASSERT_EQ(parReceived[locIndex], parReceived[0] + locIndex) << "doubled or lost before it";
        EXPECT_EQ(parReceived.last(), parSent - 1) << "lost at the end";
    }
};

TEST_F(Cuts, MatchesCutAtRandomEndWithTheSameBoardOnBothSides) {
    const int locMatches = std::max(1, qEnvironmentVariableIntValue("QUORIN_CUT_MATCHES"));
    QRandomGenerator locRandom(qEnvironmentVariableIntValue("QUORIN_FUZZ_SEED") + 1);
    SignIn("Maren");
    const qint64 locMaren = AccountOf("Maren").id;
    standin::GameArea& locGames = server.Get<standin::GameArea>();
    QList<qint64> locGameReceived, locWorldReceived;
    Record(locGames.game, locMaren, locGameReceived);
    Record(server.world, locMaren, locWorldReceived);
    Do("click TopBarLayout.playButton");
    AwaitState("PlayMenuState");
    Do("click battleButton");
    int locCuts = 0, locCutsWithin = 0;
    QElapsedTimer locClock;
    locClock.start();
    for (int locMatch = 0; locMatch < locMatches; ++locMatch) {
        SCOPED_TRACE(locMatch);
        const qint64 locMatchStart = locClock.elapsed();
        AwaitState("DeckSelectionState");
        Do("click searchButton");
        AwaitState("IngameState");
        standin::Match* locServed = locGames.MatchOf(locMaren);
        ASSERT_TRUE(locServed);
        // Two cuts early in the match, where both sides still play, the first inside a line and the second between
        // two, and then now and then, either way; the world connection is cut in half of them.
        const int locFirstCut = 3 + locRandom.bounded(6), locSecondCut = locFirstCut + 4 + locRandom.bounded(8);
        for (int locStep = 0; locStep < 2000 && !locServed->IsOver(); ++locStep) {
            Wait(0.25 + locRandom.bounded(100) / 100.0);
            if (locStep == locFirstCut || locStep == locSecondCut || locRandom.bounded(40) == 0) {
                const bool locIsWithin =
                    locStep == locFirstCut || (locStep != locSecondCut && locRandom.bounded(2) == 0);
                const bool locCutsWorld = locRandom.bounded(2) == 0;
                for (standin::LineServer* locServer : {&locGames.game, locCutsWorld ? &server.world : nullptr})
                    if (locServer && locIsWithin)
                        locServer->CutWithinNextLines(locRandom);
                    else if (locServer)
                        locServer->CutAll();
                ++locCuts;
                locCutsWithin += locIsWithin;
            }
        }
        ASSERT_TRUE(locServed->IsOver()) << "The match never ended";
        // The client plays the last lines out before it leaves the match.
        Until([&] { return IsShown("EndGameLayout") || State() != "IngameState"; }, 120);
        if (State() == "IngameState") {
            ExpectSameBoard(ShownBoard(), ServedBoard(*locServed));
            if (const auto* locConnection = Kestrom::GameNetworkManager::Current()) {
                const qint64 locSent = locConnection->NextSequenceNumber();
                driver->WaitFor([&] { return !locGameReceived.isEmpty() && locGameReceived.last() >= locSent - 1; },
                                30);
                ExpectNoneLost(locGameReceived, locSent, "game");
            }
        }
        // The winner's rewards wait for the player before the way back, and so does a new level's card, which
        // comes after a dozen wins.
        Until(
            [&] {
                if (IsShown("RewardLayout.nextButton"))
                    driver->Execute("click RewardLayout.nextButton");
                else if (IsShown("draftCard1"))
                    driver->Execute("click draftCard1");
                return State() == "DeckSelectionState";
            },
            120);
        AwaitState("DeckSelectionState");
        locGameReceived.clear();
        // A long run says how far it has come.
        std::fprintf(stderr, "[  MATCH   ] %d of %d over after %lld s, %d cuts so far\n", locMatch + 1, locMatches,
                     static_cast<long long>((locClock.elapsed() - locMatchStart) / 1000), locCuts);
    }
    const qint64 locWorldSent = Kestrom::ApplicationManager::worldNetworkManager->NextSequenceNumber();
    driver->WaitFor([&] { return !locWorldReceived.isEmpty() && locWorldReceived.last() >= locWorldSent - 1; }, 30);
    ExpectNoneLost(locWorldReceived, locWorldSent, "world");
    EXPECT_GE(locCuts, 2 * locMatches);
    EXPECT_GE(locCutsWithin, locMatches);
    TakeLog();
}

// The line that leads back from the end panel comes a few seconds after the end of the match: a cut in between must
// not leave the player on that panel for good.
TEST_F(Cuts, AConnectionCutAfterTheEndOfAMatchStillLeadsBack) {
    SignIn("Maren");
    const qint64 locMaren = AccountOf("Maren").id;
    standin::GameArea& locGames = server.Get<standin::GameArea>();
    GoToDeckSelection();
    Do("click searchButton");
    AwaitState("IngameState");
    standin::Match* locServed = locGames.MatchOf(locMaren);
    ASSERT_TRUE(locServed);
    Until([&] { return locServed->TurnCount() > 0; }, 60);
    locServed->Concede(0, "surrender");
    Until([] { return Kestrom::CurrentMatch::Get() && Kestrom::CurrentMatch::Get()->HasGameEnded(); }, 30);
    ASSERT_FALSE(locServed->IsClosed()) << "Too late for the cut";
    locGames.game.CutAll();
    AwaitState("DeckSelectionState");
    TakeLog();
}

} // namespace
