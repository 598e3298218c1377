/*
 * Feeds four lanes, two of which the solo screen cannot show, opens the screen through the play
 * menu and checks that the other two appear and the bad ones are logged.
 */
#include "support/ScreenTest.h"

namespace {

using namespace Kestrom;
using testing::AllOf;
using testing::Contains;

using SoloScreen = test::ScreenTest;

TEST_F(SoloScreen, ALaneThatTheScreenCannotShowIsLeftOutAndTheOthersAreStillShown) {
    StartAtHome();
    // The lanes differ in id, quest and act alone, so nothing else can be why one is left out.
    const auto locLane = [](int parId, int parQuest, const char* parAct) {
        return QString("$sset|id:%1|t:LANE_DATA|dr:laneData|questModelId:%2|laneState:AVAILABLE|indexInAct:0|"
                       "actQuestsCount:3|actName:%3")
            .arg(parId)
            .arg(parQuest)
            .arg(parAct);
    };
    // A lane beyond the screen's three, and one whose quest the table lacks, between two sound ones.
    Feed({locLane(0, 11, "Saltmarsh"), locLane(1, 99999, "Saltmarsh"), locLane(2, 21, "Emberreach"),
          locLane(7, 12, "Saltmarsh")});
    Go(MessageType::GO_TO_PLAY_MENU);
    Go(MessageType::GO_TO_SOLO_MODE);
    Wait(4);
    EXPECT_EQ(State(), "SoloState");
    EXPECT_THAT(Texts("SoloModeLayout"), AllOf(Contains("Oda"), Contains("Maun")));
    const QStringList locLog = TakeLog();
    // An assertion, because the lines below index three entries. Two bad lanes make three: lane 7
    // is told twice, lane 1 once for its quest.
    ASSERT_EQ(locLog.size(), 3) << qPrintable(locLog.join('\n'));
    EXPECT_TRUE(locLog[0].contains("No solo slot 7")) << qPrintable(locLog[0]);
    EXPECT_TRUE(locLog[1].contains("quest 99999")) << qPrintable(locLog[1]);
    EXPECT_TRUE(locLog[2].contains("No lane 7 on the solo screen")) << qPrintable(locLog[2]);
}

} // namespace
