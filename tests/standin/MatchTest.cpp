#include "engine/resources/Resources.h"
#include "standin/game/GameArea.h"
#include "support/ClientTest.h"

using namespace standin;

namespace {

/// Two simple opponents; the first is asked like a human, so that its lines can be read.
struct StandInMatchTest : testing::Test {
    /// The lines that the first one was told.
    QStringList PlayToTheEnd(quint32 parSeed, const QString& parBannedLand = {}) {
        MatchSetup locSetup{.contestants = {GameArea::Bot("A", table.MakeDeck({"green", "blue"})),
                                            GameArea::Bot("B", table.MakeDeck({"red", "yellow"}))},
                            .seed = parSeed};
        locSetup.contestants[0].isBot = false;
        locSetup.contestants[0].bannedLand = parBannedLand;
        Match locMatch(locSetup, book);
        QStringList locLines;
        locMatch.send = [&](int parSide, const QString& parLine) {
            if (parSide == 0)
                locLines.append(parLine);
        };
        locMatch.Receive(0, {"playerReady"});
        locMatch.Receive(0, {"mulliganConfirm"});
        // A match that is over still needs ticks until it closes, but no more answers. The limit
        // on steps turns a match that hangs into a failed check below instead of an endless loop.
        for (int locStep = 0; locStep < 5000 && !locMatch.IsClosed(); ++locStep) {
            if (!locMatch.IsOver() && locMatch.ActiveSide() == 0)
                locMatch.Receive(0, {"gameReply", {{"gameObjectId", locMatch.BestChoice().answer}}});
            locMatch.Tick(1);
        }
        EXPECT_TRUE(locMatch.IsClosed());
        EXPECT_LT(locMatch.TurnCount(), 80);
        // Kept in the fixture, since the match ends with this call and only its lines are
        // returned.
        cardsPlayed = locMatch.CardsPlayed(0);
        return locLines;
    }

    /// The first one's, in the last match played: they count for its quests.
    int cardsPlayed = 0;

    // Must stay above the book, which is built from it: members are made in the order of their
    // declaration.
    CardTable table{engine::Resources::PackagedFolder()};
    CardBook book{table};
};

TEST_F(StandInMatchTest, MatchesAreFoughtToAnEndAndRepeatFromTheirSeed) {
    for (quint32 locSeed = 1; locSeed <= 5; ++locSeed) {
        const QStringList locLines = PlayToTheEnd(locSeed);
        EXPECT_GT(locLines.filter("#Attack|").size(), 3);
        EXPECT_TRUE(locLines.last().startsWith("$stopGame"));
        // The match's own count has to agree with the plays that it announced in its lines.
        EXPECT_EQ(cardsPlayed, locLines.filter(QRegularExpression(R"(^~history\|PLAY_CARD\|2\|)")).size());
        EXPECT_GT(cardsPlayed, 0);
        // Plays the seed a second time and compares every line, so a choice that does not come
        // from the seed shows up. This overwrites cardsPlayed, so it has to follow the checks on
        // it.
        if (locSeed == 1) {
            EXPECT_EQ(locLines, PlayToTheEnd(locSeed));
        }
    }
}

TEST_F(StandInMatchTest, ABannedLandIsNeverOfferedToItsPlayer) {
    const auto locOffersTheLake = [](const QStringList& parLines) {
        // Compares whole parts after the first two, so an id does not match inside a longer
        // number.
        return std::ranges::any_of(parLines.filter("~query|"), [](const QString& parLine) {
            return parLine.split('|').mid(2).contains(QString::number(TURN_ACTIONS[2].id));
        });
    };
    // The ban below names a colour while the search uses an index; this makes sure that both mean
    // the same land.
    ASSERT_EQ(QLatin1String(TURN_ACTIONS[2].colour), "blue");
    // Shows that this seed does offer the land when it is allowed; without that, its absence below
    // would prove nothing.
    EXPECT_TRUE(locOffersTheLake(PlayToTheEnd(1)));
    EXPECT_FALSE(locOffersTheLake(PlayToTheEnd(1, "blue")));
}

// The simple opponent takes a moment before each play, and names the target of a piece at once: the client shows
// nothing between the two.
TEST_F(StandInMatchTest, TheSimpleOpponentPausesBeforeAPlayAndNotBeforeItsTarget) {
    MatchSetup locSetup{.contestants = {GameArea::Bot("A", table.MakeDeck({"green", "blue"})),
                                        GameArea::Bot("B", table.MakeDeck({"red", "yellow"}))},
                        .seed = 3};
    locSetup.contestants[0].isBot = false;
    Match locMatch(locSetup, book);
    locMatch.send = [](int, const QString&) {};
    locMatch.Receive(0, {"playerReady"});
    locMatch.Receive(0, {"mulliganConfirm"});
    constexpr double STEP = 0.05;
    double locSinceAsked = 0;
    QList<double> locBeforePlays, locBeforeTargets;
    for (int locStep = 0; locStep < 20000 && !locMatch.IsOver() && locMatch.TurnCount() < 12; ++locStep) {
        // Side 0 answers without any time passing, and the opponent's pause is counted from there.
        if (locMatch.ActiveSide() == 0) {
            locMatch.Receive(0, {"gameReply", {{"gameObjectId", locMatch.BestChoice().answer}}});
            locSinceAsked = 0;
            continue;
        }
        // A choice of target is told by its offer to cancel. This, the replies and the turn are
        // read before the tick, which may answer the question and open the next.
        const bool locIsTarget = std::ranges::any_of(locMatch.OpenChoices(), [](const Match::Choice& parChoice) {
            return parChoice.answer == QString::number(Match::CANCEL_ID);
        });
        const qsizetype locReplies = locMatch.Replies().size();
        const int locTurn = locMatch.TurnCount();
        locMatch.Tick(STEP);
        locSinceAsked += STEP;
        // A reply that comes with a change of turn is not measured.
        if (locMatch.Replies().size() > locReplies && locMatch.TurnCount() == locTurn) {
            (locIsTarget ? locBeforeTargets : locBeforePlays).append(locSinceAsked);
            locSinceAsked = 0;
        }
    }
    // Enough samples of both kinds, or the loops below would pass on nothing.
    ASSERT_GT(locBeforeTargets.size(), 3);
    ASSERT_GT(locBeforePlays.size(), 3);
    // A pause is only seen in steps of 0.05, so 0.225 to 0.375 passes.
    for (const double locPause : locBeforeTargets)
        EXPECT_NEAR(locPause, 0.3, STEP * 1.5);
    // Only a lower bound, 0.875: half a step makes up for rounding in the summed steps.
    for (const double locPause : locBeforePlays)
        EXPECT_GE(locPause, 0.9 - STEP / 2);
}

TEST(StandInBoardTest, LooksTheSameAfterHalfATurn) {
    Board locBoard(0);
    for (const Cell& locCell : locBoard.cells) {
        // Odd columns turn about row 3, even ones about row 2.5: column 1, row 2 goes to column 5,
        // row 4, and column 2, row 1 to column 4, row 4. The column stays odd or even, so a second
        // turn leads back.
        const Cell* locMirror = locBoard.At(6 - locCell.column, (locCell.column % 2 ? 6 : 5) - locCell.row);
        ASSERT_TRUE(locMirror);
        EXPECT_EQ(locMirror->kind, locCell.kind);
        // Half a turn swaps the sides, so the mirrored cell is as far from one orb as this cell is
        // from the other.
        EXPECT_EQ(locMirror->DistanceTo(locBoard.OrbCell(0)), locCell.DistanceTo(locBoard.OrbCell(1)));
    }
}

} // namespace
