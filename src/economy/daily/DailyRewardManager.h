#pragma once

#include "data/Enums.h"

#include <QHash>
#include <QObject>

namespace Kestrom {

/// One cell of a daily welcome grid: what the player gets on that day of the grid.
class DailyRewardProgression {
public:
    DailyRewardProgression(QString parGridId, int parGridPosition, RewardType parRewardCurrency,
                           QString parRewardParameter)
        : gridId(std::move(parGridId)), gridPosition(parGridPosition), rewardCurrency(parRewardCurrency),
          rewardParameter(std::move(parRewardParameter)) {}

    const QString& GetGridId() const { return gridId; }
    int GetGridPosition() const { return gridPosition; }
    RewardType GetRewardCurrency() const { return rewardCurrency; }
    /// Handed as it is to the reward's icon.
    const QString& GetRewardParameter() const { return rewardParameter; }

private:
    QString gridId;
    int gridPosition;
    RewardType rewardCurrency;
    QString rewardParameter;
};

/// The packaged grids of daily welcome rewards, fifteen cells each, one after the other in the table.
class DailyRewardManager : public QObject {
    Q_OBJECT

public:
    enum class CsvColumn { GRID_ID, REWARD_CURRENCY, REWARD_PARAMETER };
    static constexpr auto DAILY_WELCOME_REWARD_FILE = "daily_welcome_reward";
    static constexpr int GRID_SIZE = 15;

    using QObject::QObject;

    /// Reads the packaged table; every problem found goes into one logged error, and what was read is kept.
    void InitialiseDailyRewards();
    void InitialiseDailyRewards(const QString& parTable);
    /// A copy of the grid's cells, in order; empty for a grid that the table does not hold.
    QList<const DailyRewardProgression*> GetDailyRewardsFromGrid(const QString& parGridId) const;

    /// The application's grids; a `Failure` before they are made.
    static DailyRewardManager& Get();

    std::vector<DailyRewardProgression> dailyRewards;
    QHash<QString, int> gridOffsets;
};

} // namespace Kestrom
