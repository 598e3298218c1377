/*
 * Builds single quest and act tiles in a started client and checks what they show for a small
 * quest table. The constructor writes that table, starts the client and feeds an account of level
 * 4 with quests 4 and 6 completed; the expected values in the tests rest on these records. A tile
 * test creates a tile, gives it a quest with SetQuest and reads its panels and labels. The
 * objective's text comes from a static function and needs no tile.
 */
#include "data/records/DailyQuest.h"
#include "data/records/MarketItem.h"
#include "data/store/DataManager.h"
#include "economy/rewards/RewardInfoLayout.h"
#include "modes/solo/ActLayout.h"
#include "modes/solo/QuestLayout.h"
#include "modes/solo/SoloObjectiveLayout.h"
#include "support/ClientTest.h"

using namespace Kestrom;
using testing::IsEmpty;

namespace {

struct QuestTilesTest : test::ClientTest {
    QuestTilesTest() {
        // Id; active; name; type; opponent; its level; level required; then the reward columns from XP on.
        const QStringList locRows{
            "header",
            "4;TRUE;TideRiddle;Puzzle;The Oracle;1;;;;;;;;;;;;;;;;",
            "6;TRUE;FoxRiddle;Puzzle;The Fox;2;;;;;;;;;;;;;;;;",
            "7;TRUE;LanternRiddle;Puzzle;The Fox;3;;;60;;;;;;;;;;;;;",
            "8;TRUE;Masked;Mystery;The Guest;12;;;;;;;;;;;;;;;;",
            "9;TRUE;Stones;Quest;Hald;5;6;;;150;;;1|1;;7;;;;;;;",
            "20;TRUE;Emberreach;Act;;;;;;;;;;;;;;;;;;",
        };
        test::WriteFile(folder.filePath("content/quests.txt"), locRows.join('\n').toUtf8());
        configuration.Set("resources", folder.filePath("content"));
        StartGame();
        Feed({"$sset|id:1|t:ACCOUNT|dr:you|level:4", "$sset|id:4|t:COMPLETED_QUEST|dr:completedQuests",
              "$sset|id:6|t:COMPLETED_QUEST|dr:completedQuests"});
    }
    template <class T>
    T& Tile(const char* parQml) {
        return engine::Require(engine::GetComponent<T>(Create(parQml)), parQml);
    }
    static QString TextOf(const engine::Label* parLabel) { return parLabel->ShownText(); }
};

TEST_F(QuestTilesTest, AQuestTileShowsItsKindOpponentLevelLockAndRewards) {
    // Quest 7 is the third puzzle row after 4 and 6, hence #3. The mystery's level 12 stands in
    // the table but shows as a question mark. Quest 9 has three icons: one for 150, two for "1|1",
    // none for card 7.
    const struct {
        int quest;
        QString kind;
        QString level;
        bool canStart;
        int icons;
    } locCases[]{
        // A puzzle is numbered by its table, and its level counts the puzzles solved, the prologue's too.
        {7, "Puzzle #3", "Level 3", true, 1},
        {8, "Mystery", "Level ?", true, 0},
        // Level 4 is short of 6. A card is never shown on the tile, a cell with two chests shows two.
        {9, "Quest", "Level 5", false, 3},
    };
    for (const auto& locCase : locCases) {
        auto& locTile = Tile<QuestLayout>("QuestTile {}");
        locTile.SetQuest(QuestManager::Get().GetQuestModel(locCase.quest), 0);
        Frames(2);
        EXPECT_EQ(TextOf(locTile.questType), locCase.kind);
        EXPECT_EQ(TextOf(locTile.questOpponentLevel), locCase.level);
        EXPECT_EQ(locTile.startButton->isVisible(), locCase.canStart) << locCase.quest;
        EXPECT_EQ(locTile.lockPanel->isVisible(), !locCase.canStart) << locCase.quest;
        EXPECT_EQ(locTile.rewardInfoLayouts.size(), locCase.icons) << locCase.quest;
    }
    auto& locLocked = Tile<QuestLayout>("QuestTile {}");
    locLocked.SetQuest(QuestManager::Get().GetQuestModel(9), 0);
    EXPECT_EQ(TextOf(locLocked.requiredLevelText), "Level 6");
    // Icons are kept for the next quest of the same tile, and taken again by their kind.
    const auto Icons = [&] {
        QList<QObject*> locIcons;
        for (const auto& locIcon : locLocked.rewardInfoLayouts)
            locIcons.append(locIcon.data());
        // Sorted by address, because the question is whether the same objects come back, not in
        // which order they were taken.
        std::ranges::sort(locIcons);
        return locIcons;
    };
    const QList<QObject*> locFirstIcons = Icons();
    // Quest 7 pays XP, a kind quest 9 does not have, so none of the three icons fits: they go to
    // the free list and a fourth is made. Reuse without regard to kind would leave 2 free.
    locLocked.SetQuest(QuestManager::Get().GetQuestModel(7), 0);
    EXPECT_EQ(locLocked.rewardInfoLayouts.size(), 1);
    EXPECT_EQ(locLocked.freeInfoLayouts.size(), 3);
    locLocked.SetQuest(QuestManager::Get().GetQuestModel(9), 0);
    EXPECT_EQ(Icons(), locFirstIcons);
    EXPECT_THAT(TakeLog(), IsEmpty());
}

TEST_F(QuestTilesTest, OutsideTheLanesAWonQuestIsDoneUntilItIsMadePlayableAndALaterOneIsLocked) {
    // Lane 0 holds quest 7. Quest 6 stands before it in the table and is completed; quest 8 stands
    // after it and is therefore locked. The -1 passed to SetQuest below marks a tile outside the
    // lanes.
    Feed("$sset|id:0|t:LANE_DATA|dr:laneData|questModelId:7|laneState:AVAILABLE");
    auto& locTile = Tile<QuestLayout>("QuestTile {}");
    locTile.SetQuest(QuestManager::Get().GetQuestModel(6), -1);
    Frames(2);
    EXPECT_TRUE(locTile.questCompletedPanel->isVisible());
    EXPECT_FALSE(locTile.startButton->interactable);
    locTile.ForcePlayable();
    EXPECT_FALSE(locTile.questCompletedPanel->isVisible());
    EXPECT_TRUE(locTile.startButton->interactable);

    // A new quest on the same tile undoes what ForcePlayable did: the button is off again.
    locTile.SetQuest(QuestManager::Get().GetQuestModel(8), -1);
    EXPECT_TRUE(locTile.lockPanel->isVisible()) << "Behind the quest on the first lane";
    EXPECT_EQ(TextOf(locTile.requiredLevelText), "Finish the quests before this one");
    EXPECT_FALSE(locTile.startButton->interactable);
}

TEST_F(QuestTilesTest, ALockedActShowsTheCoinsItCostsAndWhatItIsWorth) {
    MarketItem& locItem = *DataManager::Get().DataNew<MarketItem>(121);
    locItem.itemType = MarketItemType::ACT;
    locItem.itemDescriptor = "ACT|20";
    // The price of -1 keeps the gem panel hidden, while the 500 coins fill the coin panel and lock
    // the act.
    locItem.prices = {{MarketCurrency::COIN, 500}, {MarketCurrency::GEM, -1}};
    DataManager::Get().GetRoom(DataManager::DATAROOM_NAME_ID_MARKET)->AddData(&locItem);

    auto& locTile = Tile<ActLayout>("ActTile {}");
    locTile.SetQuest(QuestManager::Get().GetQuestModel(20), 1);
    Frames(2);
    EXPECT_TRUE(locTile.lockPanel->isVisible());
    EXPECT_EQ(TextOf(locTile.coinPriceText), "500");
    EXPECT_TRUE(locTile.coinPricePanel->isVisible());
    EXPECT_FALSE(locTile.gemPricePanel->isVisible());
    EXPECT_EQ(TextOf(locTile.coinValueText), "4,600");

    DataManager::Get().GetRoom(DataManager::DATAROOM_NAME_ID_OWNED_MARKET_ITEMS)->AddData(&locItem);
    // The tile is given its quest again after the item joined the owned room. The item keeps its
    // price, and ownership outweighs it.
    locTile.SetQuest(QuestManager::Get().GetQuestModel(20), 1);
    EXPECT_FALSE(locTile.lockPanel->isVisible()) << "Owned";
}

TEST_F(QuestTilesTest, AnObjectiveCountsItsProgressOnlyWhenItAsksForMoreThanOne) {
    DailyQuest& locQuest = *DataManager::Get().DataNew<DailyQuest>(7001);
    locQuest.questType = "WIN_QUESTS";
    locQuest.objective = 5;
    locQuest.progression = 2;
    EXPECT_EQ(SoloObjectiveLayout::TextOf(locQuest, 2), "Win 5 quests of the campaign (2/5)");
    locQuest.objective = 1;
    EXPECT_EQ(SoloObjectiveLayout::TextOf(locQuest, 0), "Win 1 quests of the campaign");
    locQuest.questType = "COMPLETE_ALL_LANES";
    locQuest.objective = 4;
    // Acts and the prologue are left out of the text's counts: quests 6 to 9 are the campaign here. The server's
    // own count follows, as for every objective of more than one.
    EXPECT_EQ(SoloObjectiveLayout::TextOf(locQuest, 3), "Campaign: 1 of 4 quests won (3/4)");
    // The 4 in the text stays with the objective at 1, so it is the number of campaign quests and
    // not the objective.
    locQuest.objective = 1;
    EXPECT_EQ(SoloObjectiveLayout::TextOf(locQuest, 0), "Campaign: 1 of 4 quests won");
}

} // namespace
