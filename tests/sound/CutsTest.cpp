#include "standin/game/GameArea.h"
#include "support/JourneyTest.h"

#include <QRandomGenerator>

using namespace testing;

namespace {

/// Matches that the client plays by itself in test mode, against the stand-in's simple opponent, while both of its
/// connections are cut now and then (QUORIN_CUT_MATCHES matches, one by default). Each must end, with the client
/// and the stand-in agreeing on the last board; a lost answer would leave the match waiting, and a doubled one
/// would part the two boards.
class Cuts : public test::JourneyTest {
protected:
    Cuts() { configuration.Set("isInTestMode", "true"); }

    /// The orbs' life as the client shows it, its own first. A destroyed orb shows none.
    QStringList ShownOrbs() {
        QStringList locLives{Texts("playerOrb").value(0), Texts("rivalOrb").value(0)};
        for (QString& locLife : locLives)
            if (locLife.isEmpty())
                locLife = "0";
        return locLives;
    }
    static QStringList ServedOrbs(const standin::Match& parMatch) {
        auto& locBoard = const_cast<standin::Board&>(parMatch.GetBoard());
        QStringList locLives;
        for (const int locSide : {0, 1}) {
            const standin::Piece* locOrb = locBoard.OrbCell(locSide).occupant;
            // An orb below zero is as destroyed as one at zero, and the client shows neither.
            locLives.append(QString::number(locOrb ? std::max(0, locOrb->life) : 0));
        }
        return locLives;
    }
};

TEST_F(Cuts, MatchesCutAtRandomEndWithTheSameBoardOnBothSides) {
    const int locMatches = std::max(1, qEnvironmentVariableIntValue("QUORIN_CUT_MATCHES"));
    QRandomGenerator locRandom(qEnvironmentVariableIntValue("QUORIN_FUZZ_SEED") + 1);
    SignIn("Maren");
    Do("click TopBarLayout.playButton");
    AwaitState("PlayMenuState");
    Do("click battleButton");
    int locCuts = 0;
    for (int locMatch = 0; locMatch < locMatches; ++locMatch) {
        SCOPED_TRACE(locMatch);
        AwaitState("DeckSelectionState");
        Do("click searchButton");
        AwaitState("IngameState");
        standin::GameArea& locGames = server.Get<standin::GameArea>();
        standin::Match* locServed = locGames.MatchOf(AccountOf("Maren").id);
        ASSERT_TRUE(locServed);
        // Two cuts early in the match, where both sides still play, and then now and then.
        const int locFirstCut = 3 + locRandom.bounded(6), locSecondCut = locFirstCut + 4 + locRandom.bounded(8);
        for (int locStep = 0; locStep < 2000 && !locServed->IsOver(); ++locStep) {
            Wait(0.25 + locRandom.bounded(100) / 100.0);
            if (locStep == locFirstCut || locStep == locSecondCut || locRandom.bounded(40) == 0) {
                locGames.game.CutAll();
                if (locRandom.bounded(2) == 0)
                    server.world.CutAll();
                ++locCuts;
            }
        }
        ASSERT_TRUE(locServed->IsOver()) << "The match never ended";
        // The client plays the last lines out before it leaves the match.
        Until([&] { return IsShown("EndGameLayout") || State() != "IngameState"; }, 120);
        if (State() == "IngameState") {
            EXPECT_EQ(ShownOrbs(), ServedOrbs(*locServed));
        }
        // The winner's rewards wait for the player before the way back.
        Until(
            [&] {
                if (IsShown("RewardLayout.nextButton"))
                    driver->Execute("click RewardLayout.nextButton");
                return State() == "DeckSelectionState";
            },
            120);
        AwaitState("DeckSelectionState");
    }
    EXPECT_GE(locCuts, 2 * locMatches);
    TakeLog();
}

} // namespace
