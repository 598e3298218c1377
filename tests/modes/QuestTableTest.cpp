/*
 * Tests how the quest table, a text file of semicolon-separated rows, becomes quest models, and
 * how completed quests, lanes and market items change what QuestManager answers about them. Most
 * tests build their own rows and start the client with StartWith, then feed records or add them to
 * the store directly. Store and manager are reached through global accessors, so a question to the
 * manager sees what was added a line earlier.
 */
#include "data/records/MarketItem.h"
#include "data/records/SmallRecords.h"
#include "data/store/DataManager.h"
#include "modes/solo/QuestManager.h"
#include "support/ClientTest.h"

using namespace Kestrom;
using namespace testing;
using QuestType = QuestModel::QuestType;

namespace {

struct QuestTableTest : test::ClientTest {
    static QString Row(const QString& parId, const QString& parActive, const QString& parName, const QString& parType,
                       const QString& parLevel = "", const QString& parXp = "", const QString& parCard = "") {
        // A row made here has 26 cells, blank unless set, so it is not rejected as too short; the
        // short row of the first test is written by hand.
        QStringList locCells(26);
        locCells[0] = parId;
        locCells[1] = parActive;
        locCells[2] = parName;
        locCells[3] = parType;
        locCells[4] = "Brannoc";
        locCells[6] = parLevel;
        locCells[8] = parXp;
        locCells[14] = parCard;
        return locCells.join(';');
    }
    void StartWith(const QStringList& parRows) {
        // The file and the resources setting have to be in place before StartGame, since the
        // started client reads its table from that folder.
        test::WriteFile(folder.filePath("content/quests.txt"), parRows.join('\n').toUtf8());
        configuration.Set("resources", folder.filePath("content"));
        StartGame();
    }
    static QuestManager& Quests() { return QuestManager::Get(); }
    static MarketItem& Act(qint64 parId, const QString& parDescriptor, const QString& parRoom) {
        MarketItem& locItem = *DataManager::Get().DataNew<MarketItem>(parId);
        locItem.itemType = MarketItemType::ACT;
        locItem.itemDescriptor = parDescriptor;
        DataManager::Get().GetRoom(parRoom)->AddData(&locItem);
        return locItem;
    }
};

// Nine rows leave two models. Five go without a word: the first row, though it looks like a valid
// quest, the rows marked "true" and "True", and those without a name or an id.
TEST_F(QuestTableTest, ReadsOnlyActiveNamedRowsAfterTheHeader) {
    StartWith({Row("9", "TRUE", "Header", "Quest"), Row("1", "TRUE", "Dawn", "EpicForcedDeck", "", "40|10", "7"),
               Row("2", "true", "Lower", "Quest"), Row("3", "True", "Mixed", "Quest"), Row("4", "TRUE", "", "Quest"),
               Row("", "TRUE", "NoId", "Quest"), Row("6", "TRUE", "Riddle", "Puzzle", "8"),
               Row("7", "TRUE", "Shouted", "QUEST"), "8;TRUE;Short;Quest"});
    QStringList locNames;
    for (const QuestModel* locModel : Quests().GetQuestModels())
        locNames.append(locModel->name);
    EXPECT_THAT(locNames, ElementsAre("Dawn", "Riddle"));
    // A type in capitals, or a row too short, is a fault of the table that costs only its own row.
    EXPECT_THAT(TakeLog(), SizeIs(2));

    // A blank level reads as 0. Each filled reward cell gives one entry in column order, and
    // "40|10" stays unsplit text.
    const QuestModel& locDawn = Quests().GetQuestModel(1);
    EXPECT_EQ(std::tuple(locDawn.type, locDawn.requiredLevel, locDawn.difficulty, locDawn.character),
              std::tuple(QuestType::EPIC_FORCED_DECK, 0, QString(), QString("Brannoc")));
    EXPECT_THAT(locDawn.rewards,
                ElementsAre(std::pair(RewardType::XP, QString("40|10")), std::pair(RewardType::CARD, QString("7"))));
    EXPECT_EQ(Quests().GetQuestModel(6).type, QuestType::PUZZLE);
    EXPECT_EQ(Quests().GetQuestModel(6).requiredLevel, 8);
    // A loaded quest has a CompletedQuest record before anyone completes it, so finding the record
    // does not mean that the quest is done.
    EXPECT_NE(DataManager::Get().GetData<CompletedQuest>(6), nullptr);
    EXPECT_EQ(DataManager::Get().GetData<CompletedQuest>(9), nullptr);
}

TEST_F(QuestTableTest, CountsLeaveOutThePrologueAndActsAndLanesAreFoundByTheirRecords) {
    StartWith({"header", Row("4", "TRUE", "ProloguePuzzle", "Puzzle"), Row("5", "TRUE", "Strait", "Intro"),
               Row("10", "TRUE", "Saltmarsh", "Act"), Row("11", "TRUE", "Reeds", "Quest"),
               Row("12", "TRUE", "Bell", "Puzzle")});
    Feed({"$sset|id:4|t:COMPLETED_QUEST|dr:completedQuests", "$sset|id:10|t:COMPLETED_QUEST|dr:completedQuests",
          "$sset|id:12|t:COMPLETED_QUEST|dr:completedQuests", "$sset|id:99|t:COMPLETED_QUEST|dr:completedQuests",
          "$sset|id:1|t:LANE_DATA|dr:laneData|questModelId:11", "$sset|id:2|t:LANE_DATA|dr:laneData|questModelId:10"});
    TakeLog();
    EXPECT_TRUE(Quests().IsQuestCompleted(12));
    EXPECT_FALSE(Quests().IsQuestCompleted(11));
    // Quests 4 and 12 are completed puzzles; without the prologue's 4 one is left. The count of
    // completed quests is 1 as well: 10 is an act and 99 is not in the table.
    EXPECT_EQ(Quests().GetCompletedCount(QuestType::PUZZLE, true), 2);
    EXPECT_EQ(Quests().GetCompletedCount(QuestType::PUZZLE, false), 1);
    EXPECT_EQ(Quests().GetCompletedQuestCount(), 1);
    EXPECT_EQ(Quests().GetQuestModelCount(), 2);
    // Lane 2 holds quest 10 and lane 1 quest 11; a quest without a lane and a lane without a
    // record both give -1.
    EXPECT_EQ(std::tuple(Quests().GetLaneId(10), Quests().GetLaneId(5), Quests().GetQuestId(1), Quests().GetQuestId(0)),
              std::tuple(2, -1, 11, -1));
}

TEST_F(QuestTableTest, AnActIsOwnedUnlessItHasAPriceAndIsNotAmongTheOwnedItems) {
    StartWith({"header", Row("10", "TRUE", "Saltmarsh", "Act"), Row("20", "TRUE", "Emberreach", "Act"),
               Row("30", "TRUE", "Frostmere", "Act")});
    EXPECT_TRUE(Quests().IsActOwned(10)) << "No market item";
    // The descriptor ties the item to quest 20. Neither 0 nor -1 counts as a price, so the act
    // stays owned.
    Act(70, "ACT|20", DataManager::DATAROOM_NAME_ID_MARKET).prices = {{MarketCurrency::GEM, 0},
                                                                      {MarketCurrency::COIN, -1}};
    EXPECT_TRUE(Quests().IsActOwned(20));
    MarketItem& locPriced = Act(71, "ACT|30", DataManager::DATAROOM_NAME_ID_MARKET);
    locPriced.prices = {{MarketCurrency::GEM, 150}};
    EXPECT_EQ(Quests().GetActMarketItem(30), &locPriced);
    EXPECT_FALSE(Quests().IsActOwned(30));
    DataManager::Get().GetRoom(DataManager::DATAROOM_NAME_ID_OWNED_MARKET_ITEMS)->AddData(&locPriced);
    EXPECT_TRUE(Quests().IsActOwned(30));
}

TEST_F(QuestTableTest, ThePackagedTableStartsWithTheFivePrologueQuests) {
    // No resources setting is written here, so the table is the one that comes with the client.
    StartGame();
    QList<int> locIds;
    QSet<QuestType> locTypes;
    for (const QuestModel* locModel : Quests().GetQuestModels()) {
        locIds.append(locModel->id);
        locTypes.insert(locModel->type);
    }
    ASSERT_GE(locIds.size(), 5);
    EXPECT_EQ(locIds.mid(0, 5), QList<int>({1, 2, 3, 4, 5}));
    EXPECT_TRUE(locTypes.contains(QuestType::ACT) && locTypes.contains(QuestType::PUZZLE) &&
                locTypes.contains(QuestType::MYSTERY));
}

} // namespace
