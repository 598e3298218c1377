#include "engine/resources/Resources.h"
#include "standin/game/GameArea.h"
#include "support/ClientTest.h"

using namespace standin;

namespace {

/// Two simple opponents; the first is asked like a human, so that its lines can be read.
struct StandInMatchTest : testing::Test {
    QStringList PlayToTheEnd(quint32 parSeed) {
        MatchSetup locSetup{.contestants = {GameArea::Bot("A", table.MakeDeck({"green", "blue"})),
                                            GameArea::Bot("B", table.MakeDeck({"red", "yellow"}))},
                            .seed = parSeed};
        locSetup.contestants[0].isBot = false;
        Match locMatch(locSetup, book);
        QStringList locLines;
        locMatch.send = [&](int, const QString& parLine) { locLines.append(parLine); };
        locMatch.Receive(0, {"playerReady"});
        locMatch.Receive(0, {"mulliganConfirm"});
        for (int locStep = 0; locStep < 5000 && !locMatch.IsClosed(); ++locStep) {
            if (!locMatch.IsOver() && locMatch.ActiveSide() == 0)
                locMatch.Receive(0, {"gameReply", {{"gameObjectId", locMatch.BestChoice().answer}}});
            locMatch.Tick(1);
        }
        EXPECT_TRUE(locMatch.IsClosed());
        EXPECT_LT(locMatch.TurnCount(), 80);
        return locLines;
    }

    CardTable table{engine::Resources::PackagedFolder()};
    CardBook book{table};
};

TEST_F(StandInMatchTest, MatchesAreFoughtToAnEndAndRepeatFromTheirSeed) {
    for (quint32 locSeed = 1; locSeed <= 5; ++locSeed) {
        const QStringList locLines = PlayToTheEnd(locSeed);
        EXPECT_GT(locLines.filter("#Attack|").size(), 3);
        EXPECT_TRUE(locLines.last().startsWith("$stopGame"));
        if (locSeed == 1) {
            EXPECT_EQ(locLines, PlayToTheEnd(locSeed));
        }
    }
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
