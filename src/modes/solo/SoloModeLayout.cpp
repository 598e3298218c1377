/*
 * Builds the lane and objective tiles once, then redraws them from the data rooms, comparing each
 * record with the status kept in GameStateManager to choose what to animate. OnCreate has to come
 * first, since it seeds that status and fills the tile lists which the refreshes index. A refresh
 * stores the new status after using the old one, so the next refresh compares with what was last
 * shown. The replay list works apart from this: its tiles are made on demand, kept by quest id and
 * reused.
 */
#include "modes/solo/SoloModeLayout.h"

#include "app/screens/GameStateManager.h"
#include "data/records/DailyQuest.h"
#include "data/records/SmallRecords.h"
#include "data/store/DataManager.h"
#include "ui/GuiManager.h"

namespace Kestrom {
namespace {

using QuestType = QuestModel::QuestType;

constexpr double REPLAY_TRANSITION = 0.3;
constexpr double REPLAY_TILE_SCALE = 0.6;

// The instance gets no parent here, so the caller has to attach it; OnCreate hands both of its
// tiles to their lane.
template <class T>
T* Made(QQmlComponent* parTemplate, const char* parWhat) {
    return engine::Instantiate<T>(&engine::Require(parTemplate, parWhat));
}

QList<LaneData*> Lanes() {
    return DataManager::Get().GetDatas<LaneData>(DataManager::DATAROOM_NAME_ID_LANE_DATA);
}

// Null once the room no longer holds that id. The tile animations accept a null objective and skip
// its part.
DailyQuest* DailyQuestOf(qint64 parId) {
    for (DailyQuest* locQuest : DataManager::Get().GetDatas<DailyQuest>(DataManager::DATAROOM_NAME_ID_DAILY_QUESTS))
        if (locQuest->id == parId)
            return locQuest;
    return nullptr;
}

// The tiles are shown smaller than they are, so they are set in rows here, in the order of the table.
void LayOutReplayTiles(const QList<QuestLayout*>& parTiles, QQuickItem* parContent) {
    if (parTiles.isEmpty() || !parContent)
        return;
    constexpr double GAP = 24;
    // Scaling an item leaves its width() and height() unchanged, so the visible size is worked out
    // here. The first tile's size stands for all of them.
    const double locWidth = parTiles.first()->width() * REPLAY_TILE_SCALE;
    const double locHeight = parTiles.first()->height() * REPLAY_TILE_SCALE;
    // The last column needs no gap after it, hence the extra GAP. With content 1000 wide and
    // visible tiles of 180, 1024 / 204 gives 5 columns. The minimum of 1 keeps the divisions below
    // valid when the content is narrower than a tile.
    const int locColumns = std::max(1, int((parContent->width() + GAP) / (locWidth + GAP)));
    // A short list stands in the middle.
    const int locUsed = std::min(locColumns, int(parTiles.size()));
    // Two tiles of 180 with one gap take 384 of 1000, which leaves 308 on the left. The maximum
    // stops a tile wider than the content from starting at a negative position.
    const double locLeft = std::max(0.0, (parContent->width() - locUsed * (locWidth + GAP) + GAP) / 2);
    for (int locIndex = 0; locIndex < parTiles.size(); ++locIndex)
        parTiles[locIndex]->setPosition(
            {locLeft + (locIndex % locColumns) * (locWidth + GAP), (locIndex / locColumns) * (locHeight + GAP)});
    // Rounds up so that a part-filled row counts: 11 tiles in 5 columns give 15 / 5 = 3 rows.
    const int locRows = int((parTiles.size() + locColumns - 1) / locColumns);
    parContent->setHeight(locRows * (locHeight + GAP));
}

} // namespace

void SoloModeLayout::OnCreate() {
    GameStateManager& locStates = GameStateManager::Get();
    // Seeds the remembered status only while one of its maps is empty, so building the screen
    // again does not reset what is already remembered.
    if (locStates.GetPreviousLaneStatus().isEmpty() || locStates.GetPreviousSoloObjectiveStatus().isEmpty())
        locStates.InitialiseSoloPreviousStatus();

    GuiManager& locGui = GuiManager::Get();
    // The position of a dock is the lane id. RefreshQuests looks lanes up by that index, so the
    // order of laneDocks matters and each pass must append exactly one lane.
    for (int locLaneId = 0; locLaneId < laneDocks.size(); ++locLaneId) {
        auto* locLane = engine::Instantiate<QuestLaneLayout>(&engine::Require(laneTemplate.data(), "lane template"),
                                                             laneDocks[locLaneId]);
        auto* locQuest = Made<QuestLayout>(locGui.questLayoutTemplate, "quest tile template");
        auto* locAct = Made<ActLayout>(locGui.actLayoutTemplate, "act tile template");
        // Both go with this scene.
        engine::SetParent(locQuest, locLane);
        engine::SetParent(locAct, locLane);
        questLaneLayouts.append(locLane);
        locLane->SetLayouts(locLaneId, locAct, locQuest);
    }
    for (QQuickItem* locDock : std::as_const(objectiveDocks)) {
        auto* locTile = engine::Instantiate<SoloObjectiveLayout>(
            &engine::Require(objectiveTemplate.data(), "objective template"), locDock);
        // Hidden until RefreshSoloObjectives finds an objective for the tile.
        locTile->SetActive(false);
        soloObjectiveLayouts.append(locTile);
    }
    if (eliteMissionsButton)
        eliteMissionsButton->interactable = false;
    if (replayQuestButton)
        replayQuestButton->AddClickListener(this, [this] { StartRoutine(OnReplayButtonMode()); });
}

void SoloModeLayout::OnEnable() {
    RefreshQuests();
    RefreshSoloObjectives();
    engine::SetActive(replayQuestPanel, false);
    // The two panels exclude each other: a single lane in another state keeps the objectives in
    // view.
    const bool locIsAllCompleted = std::ranges::all_of(
        Lanes(), [](const LaneData* parLane) { return parLane->laneState == LaneState::COMPLETED; });
    engine::SetActive(soloObjectivesPanel, !locIsAllCompleted);
    engine::SetActive(soloCompletedPanel, locIsAllCompleted);
}

// Also runs when an act is unlocked while the screen is open, which closes the replay list.
void SoloModeLayout::RefreshQuests() {
    engine::SetActive(replayQuestPanel, false);
    GameStateManager& locStates = GameStateManager::Get();
    for (const LaneData* locRecord : Lanes()) {
        // An id outside the list yields a null pointer instead of a failure: with three docks,
        // lane 3 is logged and skipped.
        QuestLaneLayout* locLane = questLaneLayouts.value(int(locRecord->id));
        if (!locLane) {
            engine::Log::Warning(QString("No lane %1 on the solo screen").arg(locRecord->id));
            continue;
        }
        const LaneState locPrevious = locStates.GetPreviousLaneStatus().value(int(locRecord->id), LaneState::NONE);
        switch (locRecord->laneState) {
        case LaneState::COMPLETED:
            locLane->HideTitle();
            // True only when the lane was not yet completed at the last refresh.
            locLane->DisplayCompleted(locPrevious != LaneState::COMPLETED);
            break;
        case LaneState::AVAILABLE:
            // A quest that the table lacks leaves its lane as it was, and the other lanes are still shown.
            if (QuestModel* locQuest = QuestManager::Get().FindQuestModel(locRecord->questModelId)) {
                locLane->SetQuest(*locQuest, *locRecord, locPrevious);
            } else {
                engine::Log::Warning(QString("Lane %1 offers quest %2, which the quest table lacks")
                                         .arg(locRecord->id)
                                         .arg(locRecord->questModelId));
                // Skips the status update below, so the next refresh still compares with the state
                // this lane last showed.
                continue;
            }
            break;
        case LaneState::LOCKED:
            locLane->HideTitle();
            if (locPrevious == LaneState::LOCKED)
                locLane->DisplayLock();
            break;
        case LaneState::NONE:
            break;
        }
        locStates.SetPreviousLaneStatus(int(locRecord->id), locRecord->laneState);
    }
}

void SoloModeLayout::PlayUnlockAct(int parGetQuestModelId) {
    for (const QPointer<QuestLaneLayout>& locLane : std::as_const(questLaneLayouts))
        if (locLane)
            locLane->PlayUnlockAct(parGetQuestModelId);
}

// Two indexes run side by side. The slot is fixed by the source and keys the remembered status,
// while the tile is the next free one. With no primary objective now or before, the secondary one
// takes tile 0 but keeps its own slot.
void SoloModeLayout::RefreshSoloObjectives() {
    const QList<DailyQuest*> locObjectives = DataManager::Get().GetCurrentlyActiveSoloObjectives();
    // Tiles start hidden, so one that gets no objective stays so; the branches below show the
    // others again.
    for (const QPointer<SoloObjectiveLayout>& locTile : std::as_const(soloObjectiveLayouts))
        engine::SetActive(locTile, false);
    GameStateManager& locStates = GameStateManager::Get();
    int locNextTile = 0;
    for (const DailyQuestSource locSource : {DailyQuestSource::PRIMARY_OBJECTIVE, DailyQuestSource::SECONDARY_OBJECTIVE,
                                             DailyQuestSource::TERTIARY_OBJECTIVE}) {
        const auto locFound = std::ranges::find(locObjectives, locSource, &DailyQuest::source);
        DailyQuest* locCurrent = locFound == locObjectives.end() ? nullptr : *locFound;
        const int locSlot = DailyQuestSourceMethods::GetSoloObjectiveIndex(locSource);
        // -1 means that the slot held no objective, so ids from 0 up count as real ones.
        const qint64 locPrevious = locStates.GetPreviousSoloObjectiveStatus().value(locSlot, -1);
        SoloObjectiveLayout* locTile = soloObjectiveLayouts.value(locNextTile);
        if (!locCurrent) {
            if (locPrevious >= 0 && locTile)
                StartRoutine(locTile->ShowCompletedAnimation(DailyQuestOf(locPrevious)));
            // Clearing the slot makes the next objective that arrives in it count as new.
            locStates.SetPreviousSoloObjectiveStatus(locSlot, -1);
            locStates.SetPreviousSoloObjectivesProgression(locSlot, -1);
            continue;
        }
        if (locTile) {
            if (locPrevious < 0) {
                StartRoutine(locTile->ShowNewObjectiveAnimation(locCurrent));
            } else if (locPrevious != locCurrent->id) {
                // The old record may already have left the room; the tile then goes straight to
                // the new objective.
                StartRoutine(locTile->ShowNextSoloObjectiveAnimation(DailyQuestOf(locPrevious), locCurrent));
            } else if (locStates.GetPreviousSoloObjectivesProgression().value(locSlot) == locCurrent->progression) {
                locTile->SetActive(true);
                locTile->SetData(*locCurrent);
            } else {
                // Starts from the remembered number: if 2 was stored and the record now says 3,
                // the tile shows 2, animates, then shows 3.
                StartRoutine(locTile->ShowProgressionAnimation(
                    locCurrent, locStates.GetPreviousSoloObjectivesProgression().value(locSlot)));
            }
        }
        // Has to follow the branches above, which still read the old id and progression.
        locStates.SetPreviousSoloObjectiveStatus(locSlot, locCurrent->id);
        locStates.SetPreviousSoloObjectivesProgression(locSlot, locCurrent->progression);
        ++locNextTile;
    }
}

// The list is filled between the two waits, after the loading screen has been brought up and
// before it is taken away.
engine::Routine SoloModeLayout::OnReplayButtonMode() {
    const QList<QuestModel*> locModels = QuestManager::Get().GetQuestModels();
    GuiManager& locGui = GuiManager::Get();
    co_await engine::Seconds{locGui.ShowSceneLoadingScreen(REPLAY_TRANSITION)};
    engine::SetActive(replayQuestPanel, true);
    // Tiles are kept between openings, so those that no longer belong in the list must be hidden
    // first.
    for (const QPointer<QuestLayout>& locTile : std::as_const(replayQuestLayouts))
        engine::SetActive(locTile, false);
    QQuickItem* locContent = replayQuestScrollRect ? replayQuestScrollRect->content.data() : nullptr;
    const bool locIsProd = LaneElementLayout::IsOnProdServer();
    QList<QuestLayout*> locShown;
    for (const QuestModel* locModel : locModels) {
        if (locModel->type == QuestType::PANDORA || locModel->type == QuestType::ACT)
            continue;
        // The production server lists completed quests only; elsewhere every remaining quest is
        // listed, with its id shown.
        if (locIsProd && !QuestManager::Get().IsQuestCompleted(locModel->id))
            continue;
        // Looking up a new id inserts a null pointer, so the tile is made on first use and again
        // if it has been destroyed.
        QPointer<QuestLayout>& locTile = replayQuestLayouts[locModel->id];
        if (!locTile) {
            locTile = engine::Instantiate<QuestLayout>(
                &engine::Require(locGui.questLayoutTemplate.data(), "quest tile template"), locContent);
            // LayOutReplayTiles takes the position as the visible corner. Scaled about its centre,
            // the default, a tile 300 wide would appear 60 too far right.
            locTile->setTransformOrigin(QQuickItem::TopLeft);
            locTile->setScale(REPLAY_TILE_SCALE);
        }
        locShown.append(locTile);
        locTile->SetActive(true);
        locTile->SetQuest(*locModel, -1);
        locTile->ForcePlayable();
        engine::SetActive(locTile->debugIdText, !locIsProd);
    }
    LayOutReplayTiles(locShown, locContent);
    co_await engine::Seconds{locGui.HideSceneLoadingScreen(REPLAY_TRANSITION)};
}

} // namespace Kestrom
