#include "data/records/SmallRecords.h"
#include "support/ScreenTest.h"

namespace {

using namespace Kestrom;
using testing::Contains;
using testing::ElementsAre;

using PlayMenu = test::ScreenTest;

TEST_F(PlayMenu, RiridudOpensAtTheRequiredLevelAndTellsTheLevelBelowIt) {
    StartAtHome();
    for (const auto& [locRequirement, locIsOpen] : {std::pair("12", true), std::pair("13", false)}) {
        SCOPED_TRACE(locRequirement);
        Add<PropertyData>(1, "properties", {{"key", "levelRequirementForArena"}, {"value", locRequirement}});
        Go(MessageType::GO_TO_PLAY_MENU);
        EXPECT_EQ(Texts().contains("Level 13"), !locIsOpen);
        Do("click pandoraButton");
        if (!locIsOpen)
            Do("await text:\"Riridud opens at level 13.\"");
        EXPECT_EQ(State(), locIsOpen ? "PandoraState" : "PlayMenuState");
        Go(MessageType::GO_TO_HOME);
    }
}

TEST_F(PlayMenu, TheSearchCountsRealMinutesAndSecondsFromEachConfirmation) {
    StartAtHome();
    Feed("$confirmFindGame|gameMode:CONSTRUCTED");
    const struct {
        double seconds;
        QString shown;
    } locTimes[]{{59.5, "0:59"}, {1, "1:00"}, {3540, "60:00"}};
    for (const auto& locTime : locTimes) {
        Wait(locTime.seconds);
        EXPECT_THAT(Texts("ConstructedGameSearchingButtonLayout"), Contains(locTime.shown));
    }
    Feed("$confirmFindGame|gameMode:CONSTRUCTED");
    Frames(2);
    EXPECT_THAT(Texts("ConstructedGameSearchingButtonLayout"), Contains("0:00"));
    Feed("$cancelFindGame|gameMode:ARENA");
    Feed("$cancelFindGame|gameMode:CONSTRUCTED");
    EXPECT_FALSE(IsShown("ConstructedGameSearchingButtonLayout"));
    EXPECT_THAT(SentTo(world), testing::IsEmpty());
}

} // namespace
