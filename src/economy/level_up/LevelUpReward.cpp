#include "economy/level_up/LevelUpReward.h"

#include "app/ApplicationManager.h"
#include "app/screens/GameStateManager.h"
#include "app/screens/states/AccountStates.h"
#include "data/cards/Card.h"
#include "data/store/DataManager.h"
#include "economy/level_up/RewardSceneLayout.h"
#include "link/actions/Scheduler.h"
#include "match/IngameSceneLayout.h"
#include "match/QuorinGame.h"

namespace Kestrom {

LevelUpReward::LevelUpReward() {
    cards.reserve(3);
    ApplicationManager::hackLevelUpReward = this;
}

bool LevelUpReward::CanBeRun() const {
    const QuorinGame* locGame = IngameSceneLayout::GetQuorinGame();
    // A stopped match holds back the rewards and the way out of them, so the reward of the level leads the way. Until
    // the stop has run, its board stays: a board hidden because the match never started is no stopped match.
    if (locGame)
        return locGame->isTornDown;
    return !ApplicationManager::hackLastReward;
}

void LevelUpReward::Initialize() {
    cards.clear();
    for (const QString& locId : cardIds.split(',', Qt::SkipEmptyParts)) {
        if (Card* locCard = DataManager::Get().GetData<Card>(engine::Parse<qint64>(locId)))
            cards.append(locCard);
        else
            engine::Log::Warning("No card " + locId + " for the level-up reward");
    }
}

engine::Routine LevelUpReward::ConcreteRun() {
    using SceneType = QuorinSceneManager::SceneType;
    QuorinSceneManager& locScenes = engine::Require(ApplicationManager::quorinSceneManager, "scene manager");
    Scheduler& locScheduler = engine::Require(ApplicationManager::scheduler, "scheduler");
    // A match may have come since this reward was queued: the reward waits for its stop, which leads to the rewards.
    if (IngameSceneLayout::GetQuorinGame() && !CanBeRun()) {
        locScheduler.PutActionAside(Self<DelayedSchedulableServerAction>());
        co_return co_await Next(0);
    }
    if (IngameSceneLayout::GetQuorinGame()) {
        // Out of the stopped match to the reward screen, where the rewards go first; the routing decides what follows.
        while (locScenes.AreScenesLoading())
            co_await engine::NextFrame{};
        GameStateManager::Get().HandleMessage(MessageType::GO_TO_REWARD);
        co_await SceneLayout::WaitUntilInitialised(SceneType::REWARD);
        if (ApplicationManager::hackLastReward) {
            locScheduler.PutActionAside(Self<DelayedSchedulableServerAction>());
            co_await locScheduler.EmptyWaitingActionsInScheduler();
            co_return co_await Next(0);
        }
    } else if (!GameStateManager::Get().IsCurrentState<RewardState>()) {
        // A reward scene that is being left, after an earlier offer that went home, does not count.
        isLoadedFromThisAction = true;
        while (locScenes.AreScenesLoading())
            co_await engine::NextFrame{};
        GameStateManager::Get().HandleMessage(MessageType::GO_TO_REWARD);
    }
    co_await SceneLayout::WaitUntilInitialised(SceneType::REWARD);
    if (const QPointer<RewardSceneLayout> locScene = RewardSceneLayout::GetRewardSceneLayout()) {
        const QList<Card*> locCards = cards;
        co_await locScene->DisplayRewardRoutine(targetLevel, locCards, rarity, coinQuantity);
    }
    // A lobby that the player joined meanwhile decides where the player goes.
    if (isLoadedFromThisAction && !locScheduler.HasWaitingSignInAction("Kestrom::LobbyAccountAccepted"))
        GameStateManager::Get().HandleMessage(MessageType::GO_TO_HOME);
    ApplicationManager::hackLevelUpReward = nullptr;
    co_await locScheduler.EmptyWaitingActionsInScheduler();
    co_await Next(0);
}

} // namespace Kestrom
