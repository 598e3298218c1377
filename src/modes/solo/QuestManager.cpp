/*
 * Reads the quest table into models that it owns and answers questions about quests, lanes and
 * acts. InitialiseQuests has to run before any model can be found. Only the models are kept here:
 * completed quests, lanes and market items are read from the DataManager at each call, so the
 * answers change with those records. Starting and replaying share one path that sends the command
 * to the world server.
 */
#include "modes/solo/QuestManager.h"

#include "app/ApplicationManager.h"
#include "data/ResourceManager.h"
#include "data/Utils.h"
#include "data/records/Account.h"
#include "data/records/MarketItem.h"
#include "data/records/SmallRecords.h"
#include "data/store/DataManager.h"
#include "engine/resources/Resources.h"
#include "link/net/WorldNetworkManager.h"

namespace Kestrom {
namespace {

using Column = QuestManager::QuestColumn;
using QuestType = QuestModel::QuestType;

// The order here is the order of a model's rewards, and so the order in which a quest tile takes
// its icons. A reward column that is not listed is never read.
constexpr std::pair<Column, RewardType> REWARD_COLUMNS[]{
    {Column::XP_REWARD_INDEX, RewardType::XP},
    {Column::COIN_REWARD_INDEX, RewardType::COIN},
    {Column::GEM_REWARD_INDEX, RewardType::GEM},
    {Column::DUST_REWARD_INDEX, RewardType::DUST},
    {Column::BLUE_CHEST_REWARD_INDEX, RewardType::BLUE_CHEST},
    {Column::PINK_CHEST_REWARD_INDEX, RewardType::PINK_CHEST},
    {Column::CARD_REWARD_INDEX, RewardType::CARD},
    {Column::ARENA_TICKET_REWARD_INDEX, RewardType::ARENA_TICKET},
    {Column::AVATAR_REWARD_INDEX, RewardType::AVATAR},
    {Column::ORB_REWARD_INDEX, RewardType::ORB},
    {Column::CARD_BACK_REWARD_INDEX, RewardType::CARD_BACK},
    {Column::FEATURE_REWARD_INDEX, RewardType::FEATURE},
    {Column::GOLD_CARD_REWARD_INDEX, RewardType::GOLD_CARD},
};

QString Cell(const QStringList& parCells, Column parColumn) {
    // A column past the end of the row gives an empty string, so even a short row can be tested
    // for its name and id.
    return parCells.value(int(parColumn));
}

template <class T>
QList<T*> RoomDatas(const char* parRoom) {
    return DataManager::Get().GetDatas<T>(parRoom);
}

} // namespace

QuestManager::~QuestManager() {
    // The completed quest records point at these models without owning them, so they must not be
    // followed after this.
    qDeleteAll(questModels);
}

QuestManager& QuestManager::Get() {
    ResourceManager& locResources = engine::Require(ApplicationManager::resourceManager, "resource manager");
    return engine::Require(locResources.GetQuestManager(), "quest table");
}

void QuestManager::InitialiseQuests() {
    const auto locText = engine::Resources::Get().LoadText("quests");
    QStringList locLines = engine::Require(locText, "quest table").split('\n', Qt::SkipEmptyParts);
    // The first line that is not empty holds the column titles.
    if (!locLines.isEmpty())
        locLines.removeFirst();
    for (const QString& locLine : std::as_const(locLines)) {
        const QStringList locCells = locLine.split(';');
        // Rows that are switched off or lack a name or an id are skipped without a failure. Only
        // the exact text \"TRUE\" switches a quest on.
        if (Cell(locCells, Column::NAME_INDEX).isEmpty() || Cell(locCells, Column::IS_ACTIVE_INDEX) != "TRUE" ||
            Cell(locCells, Column::ID_INDEX).isEmpty())
            continue;
        // The table is packaged with the client, but a broken row still costs only its own quest.
        engine::Guard([&] {
            // Cell would read the missing columns as empty, and a row cut short would quietly lose
            // rewards. The length check makes it a failure instead.
            if (locCells.size() <= int(Column::GOLD_CARD_REWARD_INDEX))
                throw engine::Failure("A quest row is too short: " + locLine);
            // Until the row is fully read the model belongs to this pointer, which frees it when a
            // cell cannot be parsed.
            auto locModel = std::make_unique<QuestModel>();
            locModel->id = engine::Parse<int>(Cell(locCells, Column::ID_INDEX));
            // The first row with an id wins; a later one fails and is left out.
            if (questModelsById.contains(locModel->id))
                throw engine::Failure("A second quest " + Cell(locCells, Column::ID_INDEX));
            locModel->name = Cell(locCells, Column::NAME_INDEX);
            locModel->type = engine::Parse<QuestType>(Utils::ToMacroCase(Cell(locCells, Column::TYPE_INDEX)));
            locModel->character = Cell(locCells, Column::CHARACTER_INDEX);
            locModel->characterLevel = Cell(locCells, Column::CHARACTER_LEVEL_INDEX);
            const QString locLevel = Cell(locCells, Column::REQUIRED_LEVEL_INDEX);
            // An empty cell means level 0, which shuts nobody out.
            locModel->requiredLevel = locLevel.isEmpty() ? 0 : engine::Parse<int>(locLevel);
            for (const auto& [locColumn, locType] : REWARD_COLUMNS)
                if (const QString locReward = Cell(locCells, locColumn); !locReward.isEmpty())
                    locModel->rewards.append({locType, locReward});

            // From here on the list owns the model and the destructor deletes it through the list.
            // The map only points at the same object.
            QuestModel* locKept = locModel.release();
            questModels.append(locKept);
            questModelsById.insert(locKept->id, locKept);
            // Ties the quest's completion record to its model. CompletedModels passes over records
            // without one.
            DataManager::Get().DataNew<CompletedQuest>(locKept->id)->questModel = locKept;
        });
    }
}

QuestModel& QuestManager::GetQuestModel(int parQuestModelId) const {
    // An unknown id is a failure here, not a null result, so callers with ids from elsewhere must
    // expect it.
    return engine::Require(questModelsById.value(parQuestModelId), "quest " + QString::number(parQuestModelId));
}

QList<QuestModel*> QuestManager::GetQuestModels() const {
    return questModels;
}

QList<QuestModel*> QuestManager::CompletedModels() const {
    QList<QuestModel*> locModels;
    for (const CompletedQuest* locRecord : RoomDatas<CompletedQuest>(DataManager::DATAROOM_NAME_ID_COMPLETED_QUESTS))
        if (locRecord->questModel)
            locModels.append(locRecord->questModel);
    return locModels;
}

bool QuestManager::IsQuestCompleted(int parQuestModelId) const {
    // Compares ids, so a completed quest that has no model counts as not completed.
    return std::ranges::count(CompletedModels(), parQuestModelId, &QuestModel::id) > 0;
}

namespace {

int CountOf(const QList<QuestModel*>& parModels, QuestType parType, bool parCountPrologueQuests) {
    return int(std::ranges::count_if(parModels, [&](const QuestModel* parModel) {
        // The last prologue id itself still belongs to the prologue: without the prologue,
        // counting starts at the id after it.
        return parModel->type == parType &&
               (parCountPrologueQuests || parModel->id > QuestManager::LAST_PROLOGUE_QUEST_ID);
    }));
}

// Adds up the counts of all types from 0 to ACT, leaving ACT out. ACT has to stay the last type,
// as one placed after it would not be counted.
int CountWithoutActs(const std::function<int(QuestType)>& parCount) {
    int locSum = 0;
    for (int locType = 0; locType <= int(QuestType::ACT); ++locType)
        if (QuestType(locType) != QuestType::ACT)
            locSum += parCount(QuestType(locType));
    return locSum;
}

} // namespace

int QuestManager::GetCompletedCount(QuestType parQuestType, bool parCountPrologueQuests) const {
    return CountOf(CompletedModels(), parQuestType, parCountPrologueQuests);
}

int QuestManager::GetCompletedQuestCount() const {
    return CountWithoutActs([this](QuestType parType) { return GetCompletedCount(parType, false); });
}

int QuestManager::GetQuestModelCount(QuestType parQuestType, bool parCountPrologueQuests) const {
    return CountOf(questModels, parQuestType, parCountPrologueQuests);
}

int QuestManager::GetQuestModelCount() const {
    return CountWithoutActs([this](QuestType parType) { return GetQuestModelCount(parType, false); });
}

int QuestManager::GetLaneId(int parQuestModelId) const {
    for (const LaneData* locLane : RoomDatas<LaneData>(DataManager::DATAROOM_NAME_ID_LANE_DATA))
        if (locLane->questModelId == parQuestModelId)
            return int(locLane->id);
    // The tiles use the same -1 for a place outside the lanes, so the result can be passed
    // straight to SetQuest.
    return -1;
}

int QuestManager::GetQuestId(int parLaneId) const {
    for (const LaneData* locLane : RoomDatas<LaneData>(DataManager::DATAROOM_NAME_ID_LANE_DATA))
        if (locLane->id == parLaneId)
            return locLane->questModelId;
    // When lane 0 has no record, this -1 is below every table id from 0 up, so uncompleted quests
    // outside the lanes appear as not reached yet.
    return -1;
}

MarketItem* QuestManager::GetActMarketItem(int parQuestModelId) const {
    for (MarketItem* locItem : RoomDatas<MarketItem>(DataManager::DATAROOM_NAME_ID_MARKET))
        if (locItem->itemType == MarketItemType::ACT &&
            engine::TryParse<int>(locItem->itemDescriptor.section('|', 1, 1)) == parQuestModelId)
            return locItem;
    return nullptr;
}

bool QuestManager::IsActOwned(int parActModelId) const {
    // An act that is not on the market, or has no price above 0, belongs to everyone. Prices of 0
    // coins and 50 gems still ask for a purchase.
    const MarketItem* locItem = GetActMarketItem(parActModelId);
    if (!locItem || std::ranges::none_of(locItem->prices, [](int parPrice) { return parPrice > 0; }))
        return true;
    // Ownership goes by the id of the market item, not by that of the quest.
    return std::ranges::any_of(RoomDatas<MarketItem>(DataManager::DATAROOM_NAME_ID_OWNED_MARKET_ITEMS),
                               [&](const MarketItem* parOwned) { return parOwned->id == locItem->id; });
}

void QuestManager::StartQuest(int parLaneId) const {
    Start("laneId", parLaneId);
}

void QuestManager::ReplayQuest(int parQuestModelId) const {
    Start("questModelId", parQuestModelId);
}

void QuestManager::Start(const QString& parParameter, int parValue) {
    // The account must exist before anything is sent, and its mode is set before the pings go out.
    engine::Require(DataManager::Get().GetYouAccount(), "account").currentGameMode = GameMode::SOLO_QUEST;
    ApplicationManager::applicationManager->SendGameServerPings();
    WorldNetworkManager& locWorld = engine::Require(ApplicationManager::worldNetworkManager, "world connection");
    // The parameter has to be added before the command that carries it. Its name tells a lane's
    // quest from a replay, as the command is the same for both.
    locWorld.AppendParameter(parParameter, parValue);
    locWorld.SendCommand("startQuest");
}

} // namespace Kestrom
