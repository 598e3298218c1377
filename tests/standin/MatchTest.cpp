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
        for (int locStep = 0; locStep < 5000 && !locMatch.IsClosed(); ++locStep) {
            if (!locMatch.IsOver() && locMatch.ActiveSide() == 0)
                locMatch.Receive(0, {"gameReply", {{"gameObjectId", locMatch.BestChoice().answer}}});
            locMatch.Tick(1);
        }
        EXPECT_TRUE(locMatch.IsClosed());
        EXPECT_LT(locMatch.TurnCount(), 80);
        cardsPlayed = locMatch.CardsPlayed(0);
        return locLines;
    }

    /// The first one's, in the last match played: they count for its quests.
    int cardsPlayed = 0;

    CardTable table{engine::Resources::PackagedFolder()};
    CardBook book{table};
};

TEST_F(StandInMatchTest, MatchesAreFoughtToAnEndAndRepeatFromTheirSeed) {
    for (quint32 locSeed = 1; locSeed <= 5; ++locSeed) {
        const QStringList locLines = PlayToTheEnd(locSeed);
        EXPECT_GT(locLines.filter("#Attack|").size(), 3);
        EXPECT_TRUE(locLines.last().startsWith("$stopGame"));
        EXPECT_EQ(cardsPlayed, locLines.filter(QRegularExpression(R"(^~history\|PLAY_CARD\|2\|)")).size());
        EXPECT_GT(cardsPlayed, 0);
        if (locSeed == 1) {
            EXPECT_EQ(locLines, PlayToTheEnd(locSeed));
        }
    }
}

TEST_F(StandInMatchTest, ABannedLandIsNeverOfferedToItsPlayer) {
    const auto locOffersTheLake = [](const QStringList& parLines) {
        return std::ranges::any_of(parLines.filter("~query|"), [](const QString& parLine) {
            return parLine.split('|').mid(2).contains(QString::number(TURN_ACTIONS[2].id));
        });
    };
    ASSERT_EQ(QLatin1String(TURN_ACTIONS[2].colour), "blue");
    EXPECT_TRUE(locOffersTheLake(PlayToTheEnd(1)));
    EXPECT_FALSE(locOffersTheLake(PlayToTheEnd(1, "blue")));
}

TEST(StandInBoardTest, LooksTheSameAfterHalfATurn) {
    Board locBoard(0);
    for (const Cell& locCell : locBoard.cells) {
        const Cell* locMirror = locBoard.At(6 - locCell.column, (locCell.column % 2 ? 6 : 5) - locCell.row);
        ASSERT_TRUE(locMirror);
        EXPECT_EQ(locMirror->kind, locCell.kind);
        EXPECT_EQ(locMirror->DistanceTo(locBoard.OrbCell(0)), locCell.DistanceTo(locBoard.OrbCell(1)));
    }
}

} // namespace
