/*
 * Follows rewards as a queue rather than as single panels: they are fed together or during a
 * match, shown one at a time, and the round is closed when none is left. The flag hackLastReward
 * is true while a round runs and false once it is over, so the tests watch it to see that nothing
 * got stuck. The first tests run from the home screen, and one of them checks which screen follows
 * a match. The later ones play a real match, where rewards are held back until the stop line
 * arrives.
 */
#include "app/ApplicationManager.h"
#include "app/screens/GameStateManager.h"
#include "app/screens/states/PlayStates.h"
#include "data/records/Account.h"
#include "data/records/Deck.h"
#include "data/records/SmallRecords.h"
#include "economy/rewards/Reward.h"
#include "link/actions/Scheduler.h"
#include "support/MatchTest.h"
#include "support/ScreenTest.h"

namespace {

using namespace Kestrom;
using testing::Contains;
using testing::IsEmpty;

using Rewards = test::ScreenTest;

// Both lines come in one feed, so the second reward is already known while the first is on screen
// and must still stay hidden.
TEST_F(Rewards, RewardsAreShownOneAfterAnotherEachUntilItsButtonIsPressed) {
    StartAtHome();
    // The second source has a further part after its number, and it must still be read as a daily
    // quest.
    Feed({"$coinReward|quantity:50|source:victory", "$gemReward|quantity:7|source:dailyQuest_12_extra"});
    Do("await coinReward");
    EXPECT_THAT(Texts("RewardLayout"), testing::IsSupersetOf({"Spoils of your victory", "50"}));
    EXPECT_FALSE(IsShown("gemReward")) << "The second waits its turn";
    EXPECT_TRUE(ApplicationManager::hackLastReward);
    Shot("reward");

    Do("click rewardNextButton");
    Do("await gemReward");
    EXPECT_THAT(Texts("RewardLayout"), Contains("Daily quest completed"));
    EXPECT_FALSE(IsShown("coinReward"));
    Do("click rewardNextButton");
    Do("gone RewardLayout");
    // The flag may fall some frames after the layout has gone, so it is waited for and not read at
    // once.
    Until([] { return !ApplicationManager::hackLastReward; });
}

// "dailyQuest_tide" has no quest number to look up. The reward itself must still appear, only
// without the quest's part of the layout, and the gem reward behind it shows that the queue goes
// on.
TEST_F(Rewards, ADailyQuestSourceWithoutANumberShowsTheRewardWithoutItsQuest) {
    StartAtHome();
    Feed({"$coinReward|quantity:5|source:dailyQuest_tide", "$gemReward|quantity:3|source:victory"});
    Do("await coinReward");
    EXPECT_FALSE(IsShown("RewardLayout.dailyQuestLayout"));
    Do("click rewardNextButton");
    Do("await gemReward");
    Do("click rewardNextButton");
    Until([] { return !ApplicationManager::hackLastReward; });
    EXPECT_THAT(TakeLog(), IsEmpty());
}

TEST_F(Rewards, AReferralRewardForSomeoneWhoRefusesFriendsIsSkippedButStillClosesTheRound) {
    StartAtHome();
    // This is set before the reward is fed, because the choice to skip is made from the account's
    // state when the reward is handled.
    Set(You(), {{"refuseFriendRequests", "True"}});
    Feed("$coinReward|quantity:10|source:recruitment_Tobin");
    Frames(5);
    EXPECT_FALSE(IsShown("RewardLayout"));
    // A skipped reward has no button to press, so the round must be closed by the skipping itself.
    EXPECT_FALSE(ApplicationManager::hackLastReward);
}

// The state after a match depends on the game type, the practice flag, the account's game mode and
// the finished prologue together. Two pairs of rows differ in one input: CONSTRUCTED leads to deck
// selection after PVP but home after NONE, and the same SOLO_QUEST match leads to SoloState or
// PrologueState.
TEST_F(Rewards, AfterAMatchThePlayerReturnsToTheScreenThatTheMatchBelongsTo) {
    StartAtHome();
    Add<Deck>(3, "decks", {{"name", "Alpha"}});
    const struct {
        QString gameType;
        bool isPractice;
        GameMode mode;
        // Stands for a completed quest with id 5 on the account, which the loop adds or removes.
        bool hasFinishedPrologue;
        QString state;
    } locCases[]{
        {"PVP", false, GameMode::CONSTRUCTED, true, "DeckSelectionState"},
        {"PVE", true, GameMode::PRACTICE, true, "DeckSelectionState"},
        {"PVE", false, GameMode::SOLO_QUEST, true, "SoloState"},
        {"PVP", false, GameMode::PRIVATE, true, "HomeState"},
        {"NONE", false, GameMode::CONSTRUCTED, true, "HomeState"},
        {"PVE", false, GameMode::SOLO_QUEST, false, "PrologueState"},
    };
    for (const auto& locCase : locCases) {
        SCOPED_TRACE(locCase.state.toStdString() + " after " + locCase.gameType.toStdString());
        You().currentGameMode = locCase.mode;
        // The account lives through the whole loop, so the last row has to take away the quest
        // that the rows before it added.
        if (locCase.hasFinishedPrologue)
            Add<CompletedQuest>(5, "completedQuests");
        else
            Feed("$remove|id:5|t:COMPLETED_QUEST|dr:completedQuests");
        // Each row starts from the match state, otherwise a row could pass by still standing on
        // the screen of the row before.
        Go(MessageType::GO_TO_INGAME);
        ApplicationManager::scheduler->QueueAction(
            MakeAction<RewardCompleted>({"RewardCompleted", "gameType:" + locCase.gameType,
                                         QString("isPractice:") + (locCase.isPractice ? "True" : "False")}));
        // The action is queued and changes the state later, so the state is read only when things
        // have come to rest.
        Settle();
        EXPECT_EQ(State(), locCase.state);
    }
    EXPECT_THAT(TakeLog(), IsEmpty());
}

// Plays real matches, and shares the steps that two of its tests take through the rewards after
// the stop.
struct RewardsOfAMatch : test::MatchTest {
    /// The coins of the victory, then a card of the new level, as a player takes them.
    void TakeTheCoinsAndTheLevel(const QString& parCard) {
        // The level-up stands behind the coins and cannot be reached before their button is
        // pressed, so these steps keep this order.
        Do("await coinReward 30");
        Wait(1.5);
        Do("click rewardNextButton");
        Do("await RewardSceneLayout.levelUpTransform 10");
        Wait(1);
        // Choosing a card is the last step asked of the player. The callers then wait for the deck
        // selection without another click.
        Do("click " + parCard);
    }
};

// Three moments are checked in turn: during the match, over its end panel, and after the stop.
// Only the last one may show a reward.
TEST_F(RewardsOfAMatch, WaitForTheMatchToGoAndThenShowInTheOrderThatTheyCame) {
    SetUpMatch();
    BeginTurn();
    Feed("$sset|id:3|t:DECK|dr:decks|name:Alpha");
    Feed({"$coinReward|quantity:5|source:victory", "$gemReward|quantity:2|source:victory",
          "$dustReward|quantity:9|source:victory"});
    Wait(1);
    EXPECT_FALSE(IsShown("RewardLayout"));
    TellAll({Line("#GameOver"), Line("$victory", 501, "orb")});
    Wait(3);
    EXPECT_FALSE(IsShown("RewardLayout")) << "Not over the end panel";
    // This line releases the rewards. The end of the game and the victory before it do not.
    Tell("$stopGame");
    for (const char* locPanel : {"coinReward", "gemReward", "dustReward"}) {
        Do(QString("await %1 30").arg(locPanel));
        Wait(1.5);
        Do("click rewardNextButton");
    }
    Do("gone RewardLayout");
    EXPECT_EQ(Do("state").toString(), "DeckSelectionState");
    TakeLog();
}

// An act that cannot be found must be passed over, so that the level behind it is still reached
// and the player gets out of the round.
TEST_F(RewardsOfAMatch, ARewardWhosePanelCannotBeFilledStillLetsThePlayerLeave) {
    SetUpMatch();
    BeginTurn();
    Feed("$sset|id:3|t:DECK|dr:decks|name:Alpha");
    // The act is one that the campaign lacks, and it is the newest reward; a new level waits behind it.
    Feed({"$coinReward|quantity:5|source:victory", "$actReward|actId:999999|source:victory",
          "$levelUpReward|targetLevel:13|cardIds:3,8,11|rarity:EPIC"});
    TellAll({Line("#GameOver"), Line("$victory", 501, "orb")});
    Wait(3);
    Tell("$stopGame");
    TakeTheCoinsAndTheLevel("draftCard1");
    Until([] { return GameStateManager::Get().IsCurrentState<DeckSelectionState>(); });
    EXPECT_FALSE(IsShown("actReward"));
    EXPECT_FALSE(ApplicationManager::hackLastReward);
    // The failure must leave a trace that names the id 999999, so that a skipped reward can be
    // found in the log.
    EXPECT_THAT(TakeLog(), Contains(test::HasText("999999")));
}

// A match whose start line was lost keeps its board hidden to its end. A new level that comes before its stop must
// still wait for the stop: taken to the rewards ahead of it, the player would find nothing there that leads out.
TEST_F(RewardsOfAMatch, ANewLevelWaitsForTheStopOfAMatchWhoseBoardNeverShowed) {
    SetUpMatch();
    BeginTurn();
    Feed("$sset|id:3|t:DECK|dr:decks|name:Alpha");
    // The board is hidden by hand after the turn has begun, which gives the state that a lost
    // start line would leave.
    Game().SetActive(false);
    TellAll({Line("#GameOver"), Line("$victory", 501, "orb")});
    // The level is fed before the coins here, yet the helper meets the coins first: the order of
    // arrival does not put a level-up in front.
    Feed({"$levelUpReward|targetLevel:13|cardIds:3,8,11|rarity:EPIC", "$coinReward|quantity:5|source:victory"});
    Wait(3);
    EXPECT_EQ(Do("state").toString(), "IngameState") << "The rewards wait for the match's stop";
    Tell("$stopGame");
    TakeTheCoinsAndTheLevel("draftCard0");
    Until([] { return GameStateManager::Get().IsCurrentState<DeckSelectionState>(); });
    TakeLog();
}

} // namespace
