/*
 * Plays changes of rank on a rank display and checks the star row, rank text, medal and banner
 * while its routine runs and after it ends. SetUp feeds the leagues first and then creates the
 * display; a test starts HandleRankState as a routine, moves the clock and reads the result
 * through Row and Banner. These two look at the member display, so a test that makes or borrows
 * another display must store it there. The best rank is 0, where a place in the top league is
 * shown instead of stars.
 */
#include "data/records/Account.h"
#include "modes/ranked/RankStateController.h"
#include "modes/ranked/RankStateLab.h"
#include "support/ScreenTest.h"
#include "ui/widgets/AnimatedToggleLayout.h"

namespace {

using namespace Kestrom;
using testing::IsEmpty;

/// The leagues end at ranks 0, 5, 10, 15, 20 and 25; a rank of the last two has two stars.
struct RankState : test::ScreenTest {
    void SetUp() override {
        StartAtHome();
        // The first pair sets the type of the list and the bare braces follow it. A rank belongs
        // to the league with the lowest maxRank that is not below it: rank 8 falls to maxRank 10
        // and has a row of four stars.
        for (const auto& [locMaxRank, locStars] : {std::pair(0, 0), {5, 5}, {10, 4}, {15, 3}, {20, 2}, {25, 2}})
            Feed(QString("$setRankValues|name:L%1|stars:%2|maxRank:%1").arg(locMaxRank).arg(locStars));
        display = qobject_cast<RankStateController*>(Create("import Quorin.Modes\nRankStateDisplay {}"));
        ASSERT_TRUE(display);
    }

    /// Filled stars as "x", empty ones as ".".
    QString Row() const {
        QString locRow;
        for (const AnimatedToggleLayout* locStar : display->GetStarLayouts())
            locRow += locStar->IsOn() ? 'x' : '.';
        return engine::IsActiveSelf(display->starsDock) ? locRow : "hidden";
    }
    QString Banner() const {
        // Down is looked at first; a new league and a plain rank up share the other banner and
        // differ in its text.
        if (engine::IsActiveSelf(display->rankDownAnimator->Item()))
            return "down";
        return engine::IsActiveSelf(display->rankUpAnimator->Item()) ? display->rankUpText->Text() : "";
    }

    QPointer<RankStateController> display;
};

struct Change {
    int oldRank, newRank, oldStars, newStars;
    const char* reason;
    /// The account's previous and current place in the top league.
    int previousPlace, place;
    double seconds;
    const char* rowAtStart;
    const char* rowAtEnd;
    const char* rankText;
    const char* banner;
};

TEST_F(RankState, EachChangeOfRankPlaysItsStepsForAsLongAsTheyLast) {
    // Rank 20 closes a league, so 21 to 20 is a new league, while 22 to 21 stays inside one. At
    // rank 0 the ranks and stars stand still and the places decide: 7 to 4 is up, 4 to 7 is down,
    // 4 to 4 shows no banner.
    const Change locChanges[]{
        {21, 21, 0, 1, "RANK_STAR_VICTORY", -1, -1, 1.1, "..", "x.", "21", ""},
        {21, 20, 1, 0, "RANK_STAR_WIN_STREAK", -1, -1, 6.1, "x.", "..", "20", "New league!"},
        {22, 21, 1, 0, "RANK_STAR_VICTORY", -1, -1, 3.6, "x.", "..", "21", "Rank up!"},
        // Emptying keeps the count of visible stars, so the row of the rank below is rebuilt full.
        {8, 9, 1, 2, "RANK_STAR_DEFEAT", -1, -1, 4.75, "x...", "xxxx", "9", "down"},
        {9, 9, 3, 2, "RANK_STAR_DEFEAT", -1, -1, 1.5, "xxx.", "xx..", "9", ""},
        {0, 0, 0, 0, "RANK_STAR_VICTORY", 7, 4, 2.5, "hidden", "hidden", "#4", "Rank up!"},
        {0, 0, 0, 0, "RANK_STAR_DEFEAT", 4, 7, 2.5, "hidden", "hidden", "#7", "down"},
        {0, 0, 0, 0, "RANK_STAR_VICTORY", 4, 4, 2.5, "hidden", "hidden", "#4", ""},
        {1, 0, 4, 0, "RANK_STAR_WIN_STREAK", 3, 3, 6.1, "xxxx.", "hidden", "#3", "New league!"},
    };
    for (const Change& locChange : locChanges) {
        SCOPED_TRACE(testing::Message() << locChange.oldRank << " to " << locChange.newRank << ", "
                                        << locChange.oldStars << " to " << locChange.newStars);
        Set(You(), {{"previousConstructedGodRank", QString::number(locChange.previousPlace)},
                    {"constructedGodRank", QString::number(locChange.place)}});
        if (display)
            engine::Destroy(display);
        display = qobject_cast<RankStateController*>(Create("import Quorin.Modes\nRankStateDisplay {}"));
        const engine::RoutineHandle locRun = display->StartRoutine(display->HandleRankState(
            locChange.oldRank, locChange.newRank, locChange.oldStars, locChange.newStars, locChange.reason));
        Wait(0.5);
        EXPECT_EQ(Row(), locChange.rowAtStart);
        EXPECT_TRUE(display->GetCurrentMedal());
        // With the 0.5 above, this stops 0.1 seconds before the expected end, and the next wait
        // 0.1 after it. For 1.1 seconds the checks fall at 1.0 and 1.2. A time under 0.6 would
        // make this wait negative.
        Wait(locChange.seconds - 0.6);
        EXPECT_TRUE(locRun.IsRunning());
        Wait(0.2);
        EXPECT_FALSE(locRun.IsRunning());
        EXPECT_EQ(Row(), locChange.rowAtEnd);
        EXPECT_EQ(display->rankText->Text(), locChange.rankText);
        EXPECT_EQ(Banner(), locChange.banner);
    }
    EXPECT_EQ(You().previousConstructedGodRank, 3) << "A move in the top league is taken as seen";
    EXPECT_THAT(TakeLog(), IsEmpty());
}

TEST_F(RankState, AStarWonShowsWhyAndAMoveInTheTopLeagueThatNobodyWonShowsNothing) {
    const engine::RoutineHandle locNothing =
        display->StartRoutine(display->HandleRankState(0, 0, 0, 0, "RANK_STAR_WIN_STREAK"));
    Frames(1);
    EXPECT_FALSE(locNothing.IsRunning());
    EXPECT_FALSE(display->GetCurrentMedal());

    display->StartRoutine(display->HandleRankState(16, 16, 1, 2, "RANK_STAR_FIRST_WIN_OF_THE_DAY"));
    // A single star runs 1.1 seconds in the cases above, so this looks just before that point,
    // with the reason still on screen.
    Wait(1.05);
    EXPECT_TRUE(engine::IsActiveSelf(display->reasonText));
    EXPECT_EQ(display->reasonText->Text(), "First win of the day");
    EXPECT_EQ(display->GetCurrentVisibleStars(), 2);
    EXPECT_THAT(TakeLog(), IsEmpty());
}

TEST_F(RankState, ADropAcrossALeagueEdgeIsNotPlayedAndLeavesAFullRow) {
    // Rank 10 closes the four-star league and 11 opens the three-star one. The row ends with 11's
    // three stars, yet the rank text stays at 10, and one line goes to the log.
    const engine::RoutineHandle locRun =
        display->StartRoutine(display->HandleRankState(10, 11, 1, 3, "RANK_STAR_DEFEAT"));
    Wait(4);
    EXPECT_FALSE(locRun.IsRunning());
    EXPECT_EQ(Row(), "xxx");
    EXPECT_EQ(display->rankText->Text(), "10");
    const QStringList locLog = TakeLog();
    ASSERT_EQ(locLog.size(), 1);
    EXPECT_TRUE(locLog[0].contains("League downs are forbidden!")) << qPrintable(locLog[0]);
}

} // namespace

// Stands outside the unnamed namespace; RankState and the names drawn in there are still visible
// in the rest of the file.
TEST_F(RankState, CountsAndLeaguesBeyondTheRowEndWithTheRow) {
    struct Damaged {
        int oldStars, newStars;
        const char* rowAtEnd;
    };
    // 21 has a row of two stars: a star count beyond it fills or empties the row, and no more.
    for (const Damaged& locCase : {Damaged{0, 2147483647, "xx"}, {2147483647, 0, ".."}, {1, -2147483647, ".."}}) {
        SCOPED_TRACE(testing::Message() << locCase.oldStars << " to " << locCase.newStars);
        if (display)
            engine::Destroy(display);
        display = qobject_cast<RankStateController*>(Create("import Quorin.Modes\nRankStateDisplay {}"));
        const engine::RoutineHandle locRun = display->StartRoutine(
            display->HandleRankState(21, 21, locCase.oldStars, locCase.newStars, "RANK_STAR_VICTORY"));
        // The limit of 5 seconds matters: 2147483647 is the largest int, and a routine that went
        // through the stars one by one up to it would still be running.
        Until([&] { return !locRun.IsRunning(); }, 5);
        EXPECT_EQ(Row(), locCase.rowAtEnd);
    }
    // A league sent with more stars than the row holds shows a full row.
    engine::Destroy(display);
    display = qobject_cast<RankStateController*>(Create("import Quorin.Modes\nRankStateDisplay {}"));
    display->InitialiseStars(0, 100000);
    EXPECT_EQ(display->GetStarLayouts().size(), 12);
    const QStringList locLog = TakeLog();
    ASSERT_EQ(locLog.size(), 1);
    EXPECT_TRUE(locLog[0].contains("A league of 100000 stars shows 12")) << qPrintable(locLog[0]);
}

TEST_F(RankState, ALeagueBelowTheLastMedalIsShownWithTheLastMedal) {
    // Adds a seventh league to the six from SetUp. Ranks 26 to 30 are in it, and 28 shows medal 6
    // just as 25 does, which is in the sixth.
    Feed("$setRankValues|name:L30|stars:2|maxRank:30");
    // A star within the seventh league, then the climb out of it into the sixth.
    for (const auto& [locOldRank, locNewRank, locOldStars, locNewStars] : {std::tuple(28, 28, 0, 1), {26, 25, 1, 0}}) {
        SCOPED_TRACE(testing::Message() << locOldRank << " to " << locNewRank);
        engine::Destroy(display);
        display = qobject_cast<RankStateController*>(Create("import Quorin.Modes\nRankStateDisplay {}"));
        const engine::RoutineHandle locRun = display->StartRoutine(
            display->HandleRankState(locOldRank, locNewRank, locOldStars, locNewStars, "RANK_STAR_VICTORY"));
        Until([&] { return !locRun.IsRunning(); }, 10);
        EXPECT_FALSE(locRun.IsRunning());
        ASSERT_TRUE(display->GetCurrentMedal());
        EXPECT_EQ(display->GetCurrentMedal()->property("league").toInt(), 6);
        EXPECT_EQ(display->rankText->Text(), QString::number(locNewRank));
    }
    EXPECT_THAT(TakeLog(), IsEmpty());
}

TEST_F(RankState, TheBenchPlaysItsSeriesOnAFreshDisplayEachTimeItIsShown) {
    Set(You(), {{"previousConstructedGodRank", "4"}, {"constructedGodRank", "4"}});
    auto& locLab = *qobject_cast<RankStateLab*>(
        Create("RankStateLab { visible: false; rankStateTemplate: Component { RankStateDisplay {} } }"));
    locLab.scenarioToPlay = RankStateLab::Scenario::LEAGUE_UP_TO_SILVER;
    locLab.SetActive(true);
    QPointer<RankStateController> locFirst = locLab.GetRankState();
    ASSERT_TRUE(locFirst);
    // A star, the league's last star with its evolution, then two stars of the new league.
    Wait(9.3);
    // By the times of the first test the series lasts 1.1 for a star, 6.1 for the new league and
    // twice 1.1 for the stars after it: 9.4 seconds, between the checks at 9.3 and 9.5.
    EXPECT_TRUE(locLab.IsPlaying());
    Wait(0.2);
    EXPECT_FALSE(locLab.IsPlaying());
    display = locFirst;
    EXPECT_EQ(Row(), "xx");
    EXPECT_EQ(display->rankText->Text(), "20");

    // Hidden, it stops; shown again, it starts over on a new display.
    locLab.scenarioToPlay = RankStateLab::Scenario::LEAGUE_UP_TO_GOD;
    locLab.SetActive(false);
    locLab.SetActive(true);
    Frames(2);
    // The pointer has turned null, which shows that the first display was destroyed and not reset
    // for the second series.
    EXPECT_FALSE(locFirst);
    display = locLab.GetRankState();
    Wait(13);
    EXPECT_FALSE(locLab.IsPlaying());
    EXPECT_EQ(Row(), "hidden");
    EXPECT_EQ(display->rankText->Text(), "#4");
    EXPECT_THAT(TakeLog(), IsEmpty());

    // A bench without a template stays empty when it is shown and leaves one line in the log.
    auto& locBare = *qobject_cast<RankStateLab*>(Create("RankStateLab { visible: false }"));
    locBare.SetActive(true);
    EXPECT_FALSE(locBare.GetRankState());
    const QStringList locLog = TakeLog();
    ASSERT_EQ(locLog.size(), 1);
    EXPECT_TRUE(locLog[0].contains("No rank-state template")) << qPrintable(locLog[0]);
}
