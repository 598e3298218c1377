// What the state machine keeps for the screens: leagues, pending quests, the solo snapshot, the lobby and the intro.
#include "app/screens/GameStateManager.h"
#include "app/screens/intro/IntroSceneLayout.h"
#include "app/screens/states/PlayStates.h"
#include "data/LocalPlayerPrefs.h"
#include "data/ResourceManager.h"
#include "data/records/Account.h"
#include "data/records/DailyQuest.h"
#include "data/records/SmallRecords.h"
#include "data/store/DataManager.h"
#include "home/top_bar/TopBarLayout.h"
#include "modes/ranked/MedalLayout.h"
#include "ui/GuiManager.h"
#include "ui/sound/SoundManager.h"

namespace Kestrom {
namespace {

using SceneType = QuorinSceneManager::SceneType;

constexpr int SOLO_SLOT_COUNT = 3;

// Takes a const or a mutable list and returns a reference of the same kind. With three slots, 0 to
// 2 pass, while -1 and 3 throw; an empty list has no valid index.
template <class List>
auto& Slot(List& parList, qint64 parIndex) {
    if (parIndex < 0 || parIndex >= parList.size())
        throw engine::Failure(QString("No solo slot %1").arg(parIndex));
    return parList[parIndex];
}

} // namespace

void GameStateManager::AddRankInfo(RankInfo parRankInfo) {
    // The index is the row's place in the list, whatever the caller put there: the first league
    // gets 0.
    parRankInfo.leagueIndex = int(rankInfos.size());
    rankInfos.push_back(std::move(parRankInfo));
}

// Gives the first row whose maxRank reaches the rank, so rows have to be added in ascending order.
// With maxima 10 and 20, rank 10 gives the first row, 11 the second and 21 null. The result points
// into the list; do not keep it across AddRankInfo, which may move the rows.
const RankInfo* GameStateManager::GetInfoFromRank(int parRank) const {
    const auto locFound =
        std::ranges::find_if(rankInfos, [=](const auto& parRow) { return parRow.maxRank >= parRank; });
    return locFound == rankInfos.end() ? nullptr : &*locFound;
}

void GameStateManager::UpdateMedals(Account* parPlayer, QQuickItem* parPlayerDock, MedalLayout* parPlayerMedal,
                                    Account* parOpponent, QQuickItem* parOpponentDock,
                                    MedalLayout* parOpponentMedal) const {
    const bool locIsRanked = engine::Require(parPlayer, "account").currentGameMode == GameMode::CONSTRUCTED &&
                             myRankedMode == RankedMode::COMPETITIVE;
    // Done before the early return, so that docks left over from a ranked match are hidden for any
    // other.
    engine::SetActive(parPlayerDock, locIsRanked);
    engine::SetActive(parOpponentDock, locIsRanked);
    if (!locIsRanked)
        return;
    engine::Require(parPlayerMedal, "medal").SetData(parPlayer);
    engine::Require(parOpponentMedal, "medal").SetData(parOpponent);
    // Only the opponent's medal can turn casual, because getting here means that myRankedMode is
    // COMPETITIVE.
    if (hisRankedMode == RankedMode::CASUAL)
        parOpponentMedal->SetCasualMedal();
}

void GameStateManager::AddPendingNewDailyQuest(DailyQuest* parQuest) {
    pendingNewDailyQuests.append(parQuest);
    TopBarLayout::Get().ShowDailyQuestNotification();
}

// Gives each list its three slots as well as its start values. Slots with no matching lane or
// objective keep LOCKED or -1, and quest model ids stay -1 until they are set.
void GameStateManager::InitialiseSoloPreviousStatus() {
    previousQuestModelId.fill(-1, SOLO_SLOT_COUNT);
    previousLaneStatus.fill(LaneState::LOCKED, SOLO_SLOT_COUNT);
    previousSoloObjectivesStatus.fill(-1, SOLO_SLOT_COUNT);
    previousSoloObjectivesProgressions.fill(-1, SOLO_SLOT_COUNT);

    const DataManager& locStore = DataManager::Get();
    for (const LaneData* locLane : locStore.GetDatas<LaneData>(DataManager::DATAROOM_NAME_ID_LANE_DATA)) {
        // The solo screen leaves out a lane that it has no place for; so does what it remembers.
        if (locLane->id < 0 || locLane->id >= SOLO_SLOT_COUNT) {
            engine::Log::Warning(QString("No solo slot %1").arg(locLane->id));
            continue;
        }
        previousLaneStatus[locLane->id] = locLane->laneState;
    }
    // A negative index marks an objective without a solo slot, which is passed over. An index of 3
    // or more would throw from the setters.
    for (const DailyQuest* locObjective : locStore.GetCurrentlyActiveSoloObjectives())
        if (const int locSlot = DailyQuestSourceMethods::GetSoloObjectiveIndex(locObjective->source); locSlot >= 0) {
            SetPreviousSoloObjectiveStatus(locSlot, locObjective->id);
            SetPreviousSoloObjectivesProgression(locSlot, locObjective->progression);
        }
}

int GameStateManager::GetPreviousQuestModelId(int parLaneId) const {
    return Slot(previousQuestModelId, parLaneId);
}

void GameStateManager::SetPreviousQuestModelId(int parLaneId, int parQuestModelId) {
    Slot(previousQuestModelId, parLaneId) = parQuestModelId;
}

void GameStateManager::SetPreviousLaneStatus(int parIndex, LaneState parLaneState) {
    Slot(previousLaneStatus, parIndex) = parLaneState;
}

void GameStateManager::SetPreviousSoloObjectiveStatus(int parIndex, qint64 parStatus) {
    Slot(previousSoloObjectivesStatus, parIndex) = parStatus;
}

void GameStateManager::SetPreviousSoloObjectivesProgression(int parIndex, int parProgression) {
    Slot(previousSoloObjectivesProgressions, parIndex) = parProgression;
}

// The state is checked only after the wait, since the player may have gone elsewhere meanwhile.
// The lobby is dropped before the message, so it is already gone when the change of screen begins.
engine::Routine GameStateManager::LeaveLobbyRoutine() {
    if (QuorinSceneManager::Get().IsSceneLoading(SceneType::LOBBY))
        co_await SceneLayout::WaitUntilInitialised(SceneType::LOBBY);
    privateLobby.reset();
    if (IsCurrentState<GameLobbyState>())
        HandleMessage(MessageType::GO_TO_HOME);
}

engine::Routine GameStateManager::StartIntro() {
    // Raised before the load, so that the intro scene, once enabled, does not let the background
    // option replace the animation.
    hasFullIntroRunning = true;
    co_await SceneLayout::LoadUntilInitialised(SceneType::INTRO, true);
    engine::Require(IntroSceneLayout::Find(), "intro scene").ForceAnimatedBackground();
    GuiManager::Get().HideTopBar();
    co_await engine::NextFrame{};

    // Looked up again, because the scene may have gone during the frame in between.
    IntroOpeningLayout& locOpening = *engine::Require(IntroSceneLayout::Find(), "intro scene").introOpeningLayout;
    locOpening.introOpeningAnimator->SetTrigger("StartGame");
    LocalPlayerPrefs::SetInt(HAS_SEEN_PROLOGUE_VIDEO_REFERENCE_ID, 1);
    SoundManager& locSound = *ApplicationManager::soundManager;
    locSound.musicChannel->CrossFade(ApplicationManager::resourceManager->introTransition,
                                     locSound.introCrossFadeDuration);
    // Starts the clock last, so that loading time does not count. The routine ends here, long
    // before the intro does.
    locOpening.StartIntro();
}

} // namespace Kestrom
