/*
 * Loads the table of welcome rewards into one flat vector and hands out a grid as a run of
 * pointers into it. Loading records in gridOffsets where each grid begins, and the lookup starts
 * from that index, so the two containers must be filled together. Until the table is loaded, a
 * lookup comes back empty.
 */
#include "economy/daily/DailyRewardManager.h"

#include "app/ApplicationManager.h"
#include "data/ResourceManager.h"
#include "engine/log/Log.h"
#include "engine/resources/Resources.h"
#include "engine/text/Convert.h"

namespace Kestrom {
namespace {

QString SizeProblem(const QString& parLine, const QString& parGridId) {
    return "Error on line '" + parLine + "': Grid '" + parGridId + "' does not contain exactly " +
           QString::number(DailyRewardManager::GRID_SIZE) + " entries";
}

} // namespace

DailyRewardManager& DailyRewardManager::Get() {
    ResourceManager& locResources = engine::Require(ApplicationManager::resourceManager, "resource manager");
    return engine::Require(locResources.GetDailyRewardManager(), "daily reward grids");
}

void DailyRewardManager::InitialiseDailyRewards() {
    const auto locText = engine::Resources::Get().LoadText(DAILY_WELCOME_REWARD_FILE);
    InitialiseDailyRewards(engine::Require(locText, QString("table ") + DAILY_WELCOME_REWARD_FILE));
}

// Starts afresh on each call, so pointers obtained earlier from GetDailyRewardsFromGrid must not
// be kept across a reload.
void DailyRewardManager::InitialiseDailyRewards(const QString& parTable) {
    dailyRewards.clear();
    dailyRewards.reserve(GRID_SIZE);
    gridOffsets.clear();
    QStringList locProblems;
    const QStringList locLines = parTable.split('\n', Qt::SkipEmptyParts);

    QString locGridId;
    // The value -1 means that no grid has begun, so the first grid's opening row triggers no size
    // check.
    int locNextPosition = -1;
    int locCount = 0;
    // Starts at 1 to skip the heading row.
    for (qsizetype locIndex = 1; locIndex < locLines.size(); ++locIndex) {
        const QString& locLine = locLines[locIndex];
        const QStringList locFields = locLine.split(';');
        const QString locId = locFields.value(int(CsvColumn::GRID_ID));
        const auto locCurrency = engine::TryParse<RewardType>(locFields.value(int(CsvColumn::REWARD_CURRENCY)));
        if (locFields.size() <= int(CsvColumn::REWARD_PARAMETER) || !locCurrency) {
            // A cell without a kind of reward would have no icon; it is left out, and the grid comes up short.
            locProblems.append("Error on line '" + locLine + "': it needs a grid id, a kind of reward and a value");
            continue;
        }
        if (!gridOffsets.contains(locId)) {
            // Judges the grid that has just ended, so it must run before locGridId is overwritten;
            // the line quoted is the first one of the new grid.
            if (locNextPosition >= 0 && locNextPosition != GRID_SIZE)
                locProblems.append(SizeProblem(locLine, locGridId));
            // locCount equals the number of cells stored so far: after one full grid of 15, the
            // next begins at offset 15.
            gridOffsets.insert(locId, locCount);
            locGridId = locId;
            locNextPosition = 0;
        } else if (locId != locGridId) {
            locProblems.append("Error on line '" + locLine + "': Grid '" + locId + "' already  described at line " +
                               QString::number(gridOffsets.value(locId)) +
                               " but one of its elements was found after another grid");
        }
        dailyRewards.emplace_back(locGridId, locNextPosition, *locCurrency,
                                  locFields.value(int(CsvColumn::REWARD_PARAMETER)));
        ++locNextPosition;
        ++locCount;
    }
    // The last grid has no successor to trigger the check in the loop, so it is checked here.
    if (locNextPosition >= 0 && locNextPosition != GRID_SIZE)
        locProblems.append(SizeProblem(locLines.last(), locGridId));
    if (dailyRewards.empty())
        locProblems.append(QString("No daily reward found in ") + DAILY_WELCOME_REWARD_FILE);
    if (!locProblems.isEmpty())
        engine::Log::Error(locProblems.join('\n'));
}

QList<const DailyRewardProgression*> DailyRewardManager::GetDailyRewardsFromGrid(const QString& parGridId) const {
    QList<const DailyRewardProgression*> locCells;
    const auto locOffset = gridOffsets.find(parGridId);
    if (locOffset == gridOffsets.end())
        return locCells;
    // Cells are taken by position, not by id, so this relies on grids that fill exactly GRID_SIZE
    // consecutive places. An offset of 15 yields cells 15 to 29.
    for (size_t locIndex = size_t(*locOffset); locIndex < dailyRewards.size() && locCells.size() < GRID_SIZE;
         ++locIndex)
        locCells.append(&dailyRewards[locIndex]);
    return locCells;
}

} // namespace Kestrom
