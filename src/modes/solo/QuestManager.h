#pragma once

#include "data/Enums.h"

#include <QMap>
#include <QObject>

namespace Kestrom {

class MarketItem;

/// One quest of the solo campaign, as the packaged quest table describes it.
class QuestModel {
    Q_GADGET

public:
    enum class QuestType { INTRO, QUEST, EPIC, EPIC_FORCED_DECK, MYSTERY, CHALLENGE, PUZZLE, PANDORA, LEGENDARY, ACT };
    Q_ENUM(QuestType)

    int id = 0;
    QString name;
    QuestType type = QuestType::QUEST;
    /// The opponent, shown as written.
    QString character;
    /// For a puzzle, its number.
    QString characterLevel;
    int requiredLevel = 0;
    QString difficulty;
    /// As the table writes them; a cell may name several rewards, separated by "|".
    QList<std::pair<RewardType, QString>> rewards;
};

/// The solo quests, and all that the solo screens ask about quests, lanes, completed quests and acts. The server
/// decides every change: this only reads the rooms.
class QuestManager : public QObject {
    Q_OBJECT

public:
    /// Quests 1 to 5 are the prologue.
    static constexpr int LAST_PROLOGUE_QUEST_ID = 5;

    enum class QuestColumn {
        ID_INDEX,
        IS_ACTIVE_INDEX,
        NAME_INDEX,
        TYPE_INDEX,
        CHARACTER_INDEX,
        CHARACTER_LEVEL_INDEX,
        REQUIRED_LEVEL_INDEX,
        DIFFICULTY_INDEX,
        XP_REWARD_INDEX,
        COIN_REWARD_INDEX,
        GEM_REWARD_INDEX,
        DUST_REWARD_INDEX,
        BLUE_CHEST_REWARD_INDEX,
        PINK_CHEST_REWARD_INDEX,
        CARD_REWARD_INDEX,
        ARENA_TICKET_REWARD_INDEX,
        AVATAR_REWARD_INDEX,
        ORB_REWARD_INDEX,
        CARD_BACK_REWARD_INDEX,
        FEATURE_REWARD_INDEX,
        GOLD_CARD_REWARD_INDEX,
        AVATAR_INDEX,
        CARD_BACK_INDEX,
        ORB_INDEX,
        WELLS_INDEX,
        SHORE_INDEX
    };

    using QObject::QObject;
    ~QuestManager() override;

    void InitialiseQuests();
    /// A `Failure` for an id that the table lacks.
    QuestModel& GetQuestModel(int parQuestModelId) const;
    /// Null for an id that the table lacks, such as one that a server made up.
    QuestModel* FindQuestModel(int parQuestModelId) const { return questModelsById.value(parQuestModelId); }
    QList<QuestModel*> GetQuestModels() const;
    bool IsQuestCompleted(int parQuestModelId) const;
    int GetCompletedCount(QuestModel::QuestType parQuestType, bool parCountPrologueQuests) const;
    /// Acts and the prologue left out.
    int GetCompletedQuestCount() const;
    int GetQuestModelCount(QuestModel::QuestType parQuestType, bool parCountPrologueQuests) const;
    int GetQuestModelCount() const;
    /// -1 when no lane holds the quest.
    int GetLaneId(int parQuestModelId) const;
    /// -1 for a lane that the server has not sent.
    int GetQuestId(int parLaneId) const;
    MarketItem* GetActMarketItem(int parQuestModelId) const;
    bool IsActOwned(int parActModelId) const;
    void StartQuest(int parLaneId) const;
    void ReplayQuest(int parQuestModelId) const;

    /// The application's quests; a `Failure` before they are read.
    static QuestManager& Get();

private:
    static void Start(const QString& parParameter, int parValue);
    QList<QuestModel*> CompletedModels() const;

    /// In table order.
    QList<QuestModel*> questModels;
    QHash<int, QuestModel*> questModelsById;
};

} // namespace Kestrom
