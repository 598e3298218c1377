/*
 * Feeds tables and server lines to the client and checks what the daily economy does with them:
 * the grids of daily rewards, the panel that stamps them, the daily quests and the gold miner's
 * claims. The loader tests need no screen and read the loader's cells and the log. The others
 * begin with StartAtHome, feed lines or open a panel, let frames or time pass, and then look at
 * the layouts and at the messages sent to the world. Reading the log or the sent messages takes
 * them away, so a later check sees just what came since.
 */
#include "app/ApplicationManager.h"
#include "app/screens/GameStateManager.h"
#include "data/records/Account.h"
#include "data/records/DailyQuest.h"
#include "economy/daily/DailyMessages.h"
#include "economy/daily/DailyQuestLayout.h"
#include "economy/daily/DailyRewardManager.h"
#include "economy/daily/DailyRewardPanelLayout.h"
#include "economy/rewards/RewardInfoLayout.h"
#include "economy/rewards/RewardLayout.h"
#include "support/ScreenTest.h"
#include "ui/GuiManager.h"

namespace {

using namespace Kestrom;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

/// A table of grids, each of `count` coin cells.
QString Table(std::initializer_list<std::pair<QString, int>> parGrids) {
    // The header line comes first, then one line per cell. The parameter counts from 1 within each
    // grid given, so {"A", 2} yields "A;COIN;1" and "A;COIN;2", and a grid listed a second time
    // starts again at 1.
    QStringList locLines{"GRID_ID;REWARD_CURRENCY;REWARD_PARAMETER"};
    for (const auto& [locId, locCount] : parGrids)
        for (int locIndex = 0; locIndex < locCount; ++locIndex)
            locLines.append(QString("%1;COIN;%2").arg(locId).arg(locIndex + 1));
    return locLines.join('\n');
}

struct DailyRewards : test::ClientTest {};

TEST_F(DailyRewards, TheLoaderNamesEachBrokenGridOnTheLineWhereItShows) {
    // A grid's length is judged when the next grid begins, or at the last line if none follows.
    // With B at 14 cells, the error names 'C;COIN;1' when C comes after it and 'B;COIN;14' when B
    // is last. In the fourth case the stray A cell is counted as a sixteenth cell of B, which is
    // why B, complete until then, is reported too. A table with a header and no cells is an error
    // of its own.
    const struct {
        QString table;
        QStringList problems;
    } locCases[]{
        {Table({{"A", 15}, {"B", 15}}), {}},
        {Table({{"A", 15}, {"B", 14}, {"C", 15}}),
         {"Error on line 'C;COIN;1': Grid 'B' does not contain exactly 15 entries"}},
        {Table({{"A", 15}, {"B", 14}}), {"Error on line 'B;COIN;14': Grid 'B' does not contain exactly 15 entries"}},
        {Table({{"A", 15}, {"B", 15}, {"A", 1}}),
         {"Error on line 'A;COIN;1': Grid 'A' already  described at line 0 but one of its elements was found after "
          "another grid",
          "Error on line 'A;COIN;1': Grid 'B' does not contain exactly 15 entries"}},
        {"GRID_ID;REWARD_CURRENCY;REWARD_PARAMETER\n\n", {"No daily reward found in daily_welcome_reward"}},
    };
    for (const auto& locCase : locCases) {
        SCOPED_TRACE(locCase.table.toStdString());
        DailyRewardManager locGrids;
        locGrids.InitialiseDailyRewards(locCase.table);
        // Taken once per case: the next case expects a single entry, which holds because this
        // one's errors are gone.
        const QStringList locLog = TakeLog();
        if (locCase.problems.isEmpty()) {
            EXPECT_THAT(locLog, IsEmpty());
        } else {
            // The fatal form guards the index below: with an empty log the test stops here instead
            // of reading entry 0.
            ASSERT_EQ(locLog.size(), 1) << "One error for all the problems";
            // The problems of one table come as a single log entry with one problem per line, in
            // the order in which they were found.
            EXPECT_EQ(locLog[0].split('\n'), locCase.problems);
        }
    }
}

TEST_F(DailyRewards, ACellFoundAfterAnotherGridIsKeptAsACellOfThatGrid) {
    DailyRewardManager locGrids;
    locGrids.InitialiseDailyRewards(Table({{"A", 15}, {"B", 15}, {"A", 1}}));
    TakeLog();
    // 15 + 15 + 1 cells are all kept, so index 30 is the stray one that the table calls A.
    ASSERT_EQ(locGrids.dailyRewards.size(), 31u);
    EXPECT_EQ(locGrids.dailyRewards[30].GetGridId(), "B");
    // Positions count from 0, so a full grid ends at 14 and the stray cell gets 15, one past B's
    // last place.
    EXPECT_EQ(locGrids.dailyRewards[30].GetGridPosition(), 15);
    const auto locB = locGrids.GetDailyRewardsFromGrid("B");
    // Sixteen cells now name B as their grid, yet the lookup returns the fifteen that a grid may
    // have.
    ASSERT_EQ(locB.size(), 15);
    EXPECT_EQ(locB.first()->GetRewardParameter(), "1");
    EXPECT_THAT(locGrids.GetDailyRewardsFromGrid("nowhere"), IsEmpty());
}

// Drives the panel through its routine, without a server message, so that each test chooses the
// grids and the position itself.
struct DailyPanels : test::ScreenTest {
    DailyRewardPanelLayout& Panel() { return *GuiManager::Get().GetDailyRewardPanelGui(); }
    /// The cells that carry their own stamp, and the one with the marker.
    std::pair<QList<int>, int> Marks() {
        QList<int> locStamped;
        // Stays -1 when no cell has the marker, which no real index can equal. If several had it,
        // the last would be returned.
        int locNext = -1;
        for (int locIndex = 0; locIndex < Panel().dailyRewardLayouts.size(); ++locIndex) {
            const DailyRewardLayout& locCell = *Panel().dailyRewardLayouts[locIndex];
            if (locCell.IsStamped())
                locStamped.append(locIndex);
            if (locCell.IsNextShown())
                locNext = locIndex;
        }
        return {locStamped, locNext};
    }
    // Returns while the routine still waits for the continue button, so a test can look at the
    // stamped panel before clicking. The position is that of the next cell to earn, counted from
    // 0.
    void Run(const QString& parCurrent, const QString& parNext, int parPosition) {
        Panel().SetActive(true);
        // As the messages do: the routine is not the panel's, which stops its own when it is closed.
        ApplicationManager::applicationManager->StartRoutine(
            [this, parCurrent, parNext, parPosition]() -> engine::Routine {
                co_await Panel().ShowAndStampRoutine(parCurrent, parNext, parPosition);
                hasEnded = true;
            });
        Do("await dailyRewardContinue 10");
    }
    // Set after the panel's routine has run to its end, and not set back by a further Run, so it
    // speaks for the first run of a test.
    bool hasEnded = false;
};

TEST_F(DailyPanels, TheDayJustEarnedIsStampedAndTheNextOneMarked) {
    StartAtHome();
    Run("tide", "tide", 5);
    // With 5 as the next position, cell 4 was just earned. Cells 0 to 3 bear their own stamps,
    // while 4 is missing from the list because the separate landing stamp covers it.
    EXPECT_EQ(Marks(), std::pair(QList<int>{0, 1, 2, 3}, 5));
    // The landing stamp lies over cell 4.
    const QRectF locStamp = Panel().stampDock->mapRectToScene(Panel().stampDock->boundingRect());
    // Both rectangles are mapped to the scene, since the dock and the cell each have their own
    // coordinates and could not be compared directly.
    const QRectF locCell = Panel().dailyRewardLayouts[4]->mapRectToScene(Panel().dailyRewardLayouts[4]->boundingRect());
    EXPECT_EQ(locStamp, locCell);
    // The routine must hold until the player continues; the click below is what lets it end and
    // close the panel.
    EXPECT_FALSE(hasEnded);
    Do("click dailyRewardContinue");
    Until([&] { return hasEnded; }, 2);
    EXPECT_FALSE(Panel().IsActiveSelf());
}

TEST_F(DailyPanels, AFullGridGivesWayToTheNextWhoseIconsAreReusedByKind) {
    StartAtHome();
    Run("tide", "tide", 1);
    // The first cell was just earned, so it has the landing stamp and no cell has one of its own
    // yet.
    EXPECT_EQ(Marks(), std::pair(QList<int>{}, 1));
    // Guarded pointers become null when their icon is destroyed. A new icon that happened to get
    // the old address would therefore not pass for a reused one in the comparisons below.
    QList<QPointer<RewardInfoLayout>> locIcons;
    for (const auto& locCell : Panel().dailyRewardLayouts)
        locIcons.append(locCell->rewardIcon);
    Do("click dailyRewardContinue");

    // The last cell of "tide" was earned: the account is on "ember" at 0.
    Run("tide", "ember", 0);
    EXPECT_EQ(Marks(), std::pair(QList<int>{}, 0)) << "The old grid's stamps go with it";
    EXPECT_EQ(Panel().dailyRewardLayouts[0]->dailyReward->GetGridId(), "ember");
    // Cell 0 is coins in both grids, cell 2 coins and then gems.
    EXPECT_EQ(Panel().dailyRewardLayouts[0]->rewardIcon, locIcons[0]);
    // A change of reward kind needs another icon, while cell 0 keeps the very same object across
    // the two grids.
    EXPECT_NE(Panel().dailyRewardLayouts[2]->rewardIcon, locIcons[2]);
    EXPECT_EQ(Panel().dailyRewardLayouts[2]->rewardIcon->GetRewardType(), RewardType::GEM);
    EXPECT_THAT(TakeLog(), IsEmpty());
}

TEST_F(DailyPanels, ARewardEarnedAwayFromHomeWaitsForTheHomeScreen) {
    StartAtHome();
    Go(MessageType::GO_TO_COLLECTION);
    Feed("$newDailyReward|oldGridId:tide");
    // A few frames give the panel the chance to open wrongly before its absence is checked.
    Frames(5);
    EXPECT_FALSE(Panel().IsActiveSelf());
    // The grid's id is what is kept while the player is elsewhere; going home then opens the panel
    // without a second message.
    EXPECT_EQ(GameStateManager::Get().GetPendingPreviousDailyRewardGridId(), "tide");
    Go(MessageType::GO_TO_HOME);
    Do("await dailyRewardContinue 10");
    Do("click dailyRewardContinue");
    // The kept id must be cleared after the click, or the same reward would still count as
    // pending.
    Until([] { return GameStateManager::Get().GetPendingPreviousDailyRewardGridId().isEmpty(); }, 2);
}

struct DailyQuests : test::ScreenTest {
    static QString Quest(int parId, const QString& parSource, int parObjective, int parProgression) {
        // The id fills both places marked %1, so a quest's record id and its questId are equal.
        // Quest(1, "DAILY", 4, 2) gives id:1, questId:1, objective:4 and progression:2.
        return QString("$sset|id:%1|t:DAILY_QUEST|dr:dailyQuests|questId:%1|questType:WIN_GAMES|rewardType:COIN|"
                       "rewardParam:50|status:ACTIVE|source:%2|objective:%3|progression:%4")
            .arg(parId)
            .arg(parSource)
            .arg(parObjective)
            .arg(parProgression);
    }
    RewardLayout& Overlay() { return *GuiManager::Get().GetRewardLayout(); }
};

TEST_F(DailyQuests, ProgressIsShownOrKeptForTheRewardByTheQuestsSource) {
    StartAtHome();
    // The records must be there before the progress lines, which carry just the id and the old
    // progress; source, objective and new progress come from here.
    Feed({Quest(1, "DAILY", 4, 2), Quest(2, "COMMUNITY_EVENT", 2, 2), Quest(3, "PRIMARY_OBJECTIVE", 3, 1),
          Quest(4, "DAILY", 2, 2)});
    // Below its objective a daily quest has a banner whose bar fills from old to new progress.
    Feed("$dailyQuestProgress|id:1|oldProgression:1");
    Do("await DailyQuestNotificationLayout.rowDock 2");
    EXPECT_THAT(Texts("DailyQuestNotificationLayout"), testing::Contains("2/4"));
    // An event's quest at its objective still has its banner; the others are kept for the reward overlay.
    Feed({"$dailyQuestProgress|id:2|oldProgression:1", "$dailyQuestProgress|id:3|oldProgression:0",
          "$dailyQuestProgress|id:4|oldProgression:1"});
    Frames(3);
    // Quest 3 is kept at 1 of 3, so for a primary objective the source decides and not completion.
    // Quest 4 is a daily quest and is kept because it stands at 2 of 2.
    EXPECT_THAT(Overlay().completedDailyQuests.keys(), ElementsAre(3, 4));
    // Quests 2 and 4 both stand at 2/2, so a count of one shows that quest 4 got no banner.
    EXPECT_EQ(Texts("DailyQuestNotificationLayout").count("2/2"), 1);
    // Quest 3 is already among the kept ones, so a second progress line for it is logged instead
    // of being taken as new.
    Feed("$dailyQuestProgress|id:3|oldProgression:1");
    Frames(3);
    EXPECT_THAT(TakeLog().join('\n').toStdString(), HasSubstr("Daily quest 3 has already been completed"));
    // A quarter of the bar takes a quarter of the fill time, then the row stays its while and goes.
    Wait(2.5 + 3 + 0.2);
    EXPECT_EQ(Texts("DailyQuestNotificationLayout").count("2/4"), 0);
}

TEST_F(DailyQuests, TheRewardOfACompletedQuestShowsTheQuestsRow) {
    StartAtHome();
    // The order matters: the progress line keeps quest 4 for the overlay, and the reward then
    // finds it by the number at the end of its source, dailyQuest_4.
    Feed({Quest(4, "DAILY", 2, 2), "$dailyQuestProgress|id:4|oldProgression:1",
          "$coinReward|quantity:60|source:dailyQuest_4"});
    Do("await coinReward 3");
    EXPECT_TRUE(IsShown("RewardLayout.dailyQuestLayout"));
    EXPECT_THAT(Texts("RewardLayout.dailyQuestLayout"), testing::Contains("Win 2 matches"));
    Wait(1);
    Shot("daily-quest-reward");
    Do("click RewardLayout.nextButton");
    // The first reward must be gone before the next is fed, or the checks below could still see
    // its quest row.
    Do("gone RewardLayout 3");
    // A reward of another origin shows no quest.
    Feed("$coinReward|quantity:50|source:victory");
    Do("await coinReward 3");
    EXPECT_FALSE(IsShown("RewardLayout.dailyQuestLayout"));
}

TEST_F(DailyQuests, OneRerollHidesEveryRerollButtonUntilTheServerAllowsItAgain) {
    StartAtHome();
    Set(You(), {{"canRerollDailyQuests", "True"}});
    Feed({Quest(1, "DAILY", 4, 0), Quest(2, "DAILY", 3, 0), Quest(3, "COMMUNITY_EVENT", 2, 0),
          Quest(4, "SECONDARY_OBJECTIVE", 2, 0)});
    DailyQuestMenuLayout& locMenu = *GuiManager::Get().GetDailyQuestGui();
    locMenu.OnDailyQuestButton();
    Frames(2);
    // Counts active rows, as the list may hold rows that are not in use.
    const auto locShownRows = [&] {
        return std::ranges::count_if(locMenu.dailyQuestEntryLayouts,
                                     [](const auto& parRow) { return parRow->IsActiveSelf(); });
    };
    EXPECT_EQ(locShownRows(), 3) << "No solo objective";
    const auto locRerolls = [&] {
        return std::ranges::count_if(locMenu.dailyQuestEntryLayouts, [](const auto& parRow) {
            // Both must be active, so that a button in a hidden row is not counted.
            return parRow->IsActiveSelf() && parRow->rerollButton->IsActiveSelf();
        });
    };
    // Of the three rows shown, quests 1 and 2 are daily; the event's quest has no reroll.
    EXPECT_EQ(locRerolls(), 2) << "Only daily quests";
    Do("click dailyQuestReroll");
    EXPECT_THAT(SentTo(world).join('\n').toStdString(), HasSubstr("rerollDailyQuest|id:1"));
    // One click takes away the button of quest 2 as well, before any answer from the server.
    EXPECT_EQ(locRerolls(), 0);
    locMenu.Hide();
    // Opening the menu again must not bring the buttons back, since the server has not answered
    // yet.
    locMenu.OnDailyQuestButton();
    Frames(2);
    EXPECT_EQ(locRerolls(), 0);
}

TEST_F(DailyQuests, TheGoldMinersTextFollowsTheGradeAndTheAbsence) {
    // A long absence puts LONG_DELAY_ after GOLD_MINER_, and the grade follows. NORMAL reads
    // REGULAR in the key, and JACKPOT has no _GOLD at its end.
    const struct {
        AnnuityRewardType type;
        bool isLong;
        QString key;
    } locCases[]{
        {AnnuityRewardType::NORMAL, false, "GOLD_MINER_REGULAR_GOLD"},
        {AnnuityRewardType::ABOVE_AVERAGE, true, "GOLD_MINER_LONG_DELAY_ABOVE_AVERAGE_GOLD"},
        {AnnuityRewardType::JACKPOT, false, "GOLD_MINER_JACKPOT"},
        {AnnuityRewardType::JACKPOT, true, "GOLD_MINER_LONG_DELAY_JACKPOT"},
    };
    for (const auto& locCase : locCases)
        EXPECT_EQ(AnnuityClaimed::TextKey(locCase.type, locCase.isLong), locCase.key);
}

TEST_F(DailyQuests, AClaimShowsItsPanelForItsTimeOrUntilClicked) {
    StartAtHome();
    Feed("$annuityClaimed|maxType:ABOVE_AVERAGE|longDelay:1");
    Do("await GoldMinerClaimLayout 2");
    EXPECT_THAT(Texts("GoldMinerClaimLayout").join(' ').toStdString(), HasSubstr("saved a fine haul"));
    // Still shown after 3.5 s and gone at 4.2 s, so the panel's own time lies between the two.
    Wait(3.5);
    EXPECT_TRUE(IsShown("GoldMinerClaimLayout"));
    Wait(0.7);
    EXPECT_FALSE(IsShown("GoldMinerClaimLayout"));
    // The next one is cut short by a click, and the one after it waits its turn.
    Feed({"$annuityClaimed|maxType:JACKPOT|longDelay:0", "$annuityClaimed|maxType:NORMAL|longDelay:0"});
    Do("await GoldMinerClaimLayout 2");
    EXPECT_THAT(Texts("GoldMinerClaimLayout").join(' ').toStdString(), HasSubstr("Jackpot"));
    Do("click goldMinerClaimBackground");
    // Three frames are far fewer than the panel's time, so the second claim can show by now just
    // because the click ended the first.
    Frames(3);
    EXPECT_THAT(Texts("GoldMinerClaimLayout").join(' ').toStdString(), HasSubstr("daily share"));
}

TEST_F(DailyQuests, APendingAnnuityIsClaimedOnlyInTheShop) {
    StartAtHome();
    Feed("$annuityPending|days:2");
    Frames(3);
    // At home the pending annuity lights the top bar's notice and sends no claim.
    EXPECT_THAT(SentTo(world).join('\n').toStdString(), testing::Not(HasSubstr("claimAnnuity")));
    EXPECT_TRUE(IsShown("TopBarLayout.annuityPendingNotificationPanel"));
    Go(MessageType::GO_TO_SHOP);
    // The line is fed again after arriving: the test asks for a claim when the message comes in
    // the shop.
    Feed("$annuityPending|days:2");
    Frames(3);
    EXPECT_THAT(SentTo(world).join('\n').toStdString(), HasSubstr("claimAnnuity"));
}

} // namespace
