/*
 * Checks two parts of the play menu from the home screen: a door that opens at an account level
 * given by a server property, and the search timer driven by confirm and cancel lines. The first
 * test walks the door through closed and open cases in one client, the second moves the clock and
 * reads the counter.
 */
#include "data/records/SmallRecords.h"
#include "support/ScreenTest.h"

namespace {

using namespace Kestrom;
using testing::Contains;
using testing::ElementsAre;

using PlayMenu = test::ScreenTest;

TEST_F(PlayMenu, RiridudOpensAtTheRequiredLevelAndTellsTheLevelBelowIt) {
    StartAtHome();
    struct Case {
        const char* requirement;
        const char* lock;
        const char* notice;
    };
    // The account is at level 12. Without a number to compare it with, the door stays closed and says no number.
    const Case locCases[]{{nullptr, "Closed", "Riridud is closed for now."},
                          {"twelve", "Closed", "Riridud is closed for now."},
                          {"12", nullptr, nullptr},
                          {"13", "Level 13", "Riridud opens at level 13."}};
    for (const Case& locCase : locCases) {
        SCOPED_TRACE(locCase.requirement ? locCase.requirement : "no property");
        // The case without a property has to come first: the later ones write the same record, id
        // 1, and nothing removes it between passes.
        if (locCase.requirement)
            Add<PropertyData>(1, "properties", {{"key", "levelRequirementForArena"}, {"value", locCase.requirement}});
        Go(MessageType::GO_TO_PLAY_MENU);
        EXPECT_EQ(IsShown("PlayMenuLayout.pandoraDisabledPanel"), locCase.lock != nullptr);
        if (locCase.lock) {
            EXPECT_THAT(Texts("PlayMenuLayout.pandoraDisabledPanel"), ElementsAre(locCase.lock));
        }
        Do("click pandoraButton");
        if (locCase.notice)
            Do(QString("await text:\"%1\"").arg(locCase.notice));
        EXPECT_EQ(State(), locCase.lock ? "PlayMenuState" : "PandoraState");
        Go(MessageType::GO_TO_HOME);
    }
}

TEST_F(PlayMenu, TheSearchCountsRealMinutesAndSecondsFromEachConfirmation) {
    StartAtHome();
    Feed("$confirmFindGame|gameMode:CONSTRUCTED");
    // The waits add up: 59.5, 60.5 and 3600.5 seconds after the confirmation. The half second
    // keeps each reading clear of a change of digit, and an hour reads 60:00, without an hours
    // field.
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
