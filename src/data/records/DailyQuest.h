#pragma once

#include "data/store/Data.h"

namespace Kestrom {

/// A daily quest or a solo objective, with how far the player has come.
class DailyQuest : public Data {
    Q_OBJECT

public:
    using Data::Data;

    FIELD(Kestrom::RewardType, rewardType);
    FIELD(QString, rewardParam);
    FIELD(int, objective);
    FIELD(int, progression);
    FIELD(Kestrom::DailyQuestSource, source);
    FIELD(QString, assignDate);
    FIELD(QString, name);
    /// Set while the quest is not open yet.
    FIELD(QString, unlockDate);
    FIELD(int, questId);
    FIELD(QString, questType);
    FIELD(Kestrom::DailyQuestStatus, status);
};

namespace DailyQuestSourceMethods {

inline bool IsSoloObjective(DailyQuestSource parSource) {
    return parSource >= DailyQuestSource::PRIMARY_OBJECTIVE;
}

/// -1 for a source that is no solo objective.
inline int GetSoloObjectiveIndex(DailyQuestSource parSource) {
    return IsSoloObjective(parSource) ? int(parSource) - int(DailyQuestSource::PRIMARY_OBJECTIVE) : -1;
}

} // namespace DailyQuestSourceMethods
} // namespace Kestrom
