/*
 * Turns the world server's matchmaking messages into changes of the play button, the search
 * indicator and the scene. Confirming or cancelling a search goes through the registered play
 * button when there is one, and straight to the game state manager otherwise. A found opponent
 * starts a longer sequence: cover the screens, wait for loading to end, accept, enter the match
 * scene and prepare its connection. The message table must know the three names before such
 * messages can be run.
 */
#include "modes/matchmaking/MatchmakingMessages.h"

#include "app/ApplicationManager.h"
#include "app/screens/GameStateManager.h"
#include "app/screens/QuorinSceneManager.h"
#include "app/screens/splash/GameSplashScreenLayout.h"
#include "engine/world/Camera.h"
#include "link/actions/MessageTable.h"
#include "link/actions/Scheduler.h"
#include "link/net/GameNetworkManager.h"
#include "link/net/WorldNetworkManager.h"
#include "match/IngameSceneLayout.h"
#include "match/QuorinGame.h"
#include "match_view/hud/IngameLayout.h"
#include "modes/matchmaking/PlayButton.h"
#include "signin/connection/ConnectionMessages.h"
#include "signin/connection/ConnectionNotices.h"
#include "ui/GuiManager.h"

namespace Kestrom {

void RegisterMatchmakingMessages(MessageTable& parTable) {
    parTable.Add<ConfirmFindGame>("$confirmFindGame");
    parTable.Add<CancelFindGame>("$cancelFindGame");
    parTable.Add<OpponentFound>("$opponentFound");
}

PublicPlayButton* PlayButtonAction::GetPlayButton(GameMode parGameMode) {
    return GameStateManager::Get().GetPlayButton(parGameMode);
}

engine::Routine ConfirmFindGame::ConcreteRun() {
    // ConfirmActiveStatus also asks the game state manager to display the indicator, so both
    // branches lead to the same call.
    if (PublicPlayButton* locButton = GetPlayButton(gameMode))
        locButton->ConfirmActiveStatus();
    else if (gameMode == GameMode::CONSTRUCTED || gameMode == GameMode::ARENA)
        // The player has left the screen: the button will read the search when it is shown again.
        GameStateManager::Get().DisplaySearchButton(gameMode);
    co_await engine::NextFrame{};
}

engine::Routine CancelFindGame::ConcreteRun() {
    // An active button passes the cancellation on through the search layout, which sends
    // "stopFindGame" and then calls CancelSearch itself. Without a button only CancelSearch is
    // left to call.
    if (PublicPlayButton* locButton = GetPlayButton(gameMode))
        locButton->Cancel();
    else
        GameStateManager::Get().CancelSearch(gameMode, false);
    co_await engine::NextFrame{};
}

namespace {

/// Whether a "$gameServerFound" has come: running, in the queue, held or put aside.
bool IsGameServerDue() {
    // A message that is no longer running may still wait in the queue or among the held sign-in
    // actions, so all three places are asked. No scheduler means that nothing is due.
    const Scheduler* locScheduler = ApplicationManager::scheduler;
    return locScheduler &&
           (qobject_cast<GameServerFound*>(locScheduler->RunningAction()) ||
            locScheduler->IsQueued<GameServerFound>() || locScheduler->HasWaitingSignInAction<GameServerFound>());
}

} // namespace

engine::Routine OpponentFound::ConcreteRun() {
    GameStateManager& locStates = GameStateManager::Get();
    locStates.DisableAllPlayButtons();
    // Read once, before the waits, so that the steps before and after the scene change follow the
    // same choice.
    const bool locHasFullIntro = locStates.HasFullIntroRunning();
    if (!locHasFullIntro) {
        GameSplashScreenLayout& locSplash = GameSplashScreenLayout::Get();
        locSplash.ShowBack();
        locSplash.ShowLoadingHint(questModelId);
        co_await engine::Seconds{1.0};
    }
    // The match is accepted only after the scenes have finished loading, and the change to the
    // match scene is requested after that.
    while (QuorinSceneManager::Get().AreScenesLoading())
        co_await engine::NextFrame{};

    ApplicationManager::worldNetworkManager->SendCommand("gameAccepted");
    locStates.HandleMessage(MessageType::GO_TO_INGAME);
    co_await SceneLayout::WaitUntilInitialised(SceneLayout::SceneType::INGAME);

    // Held by a guarded pointer because the scene can be destroyed during the wait below; it is
    // tested again afterwards.
    QPointer<IngameSceneLayout> locScene = IngameSceneLayout::GetIngameSceneLayout();
    if (GameNetworkManager* locConnection = locScene ? locScene->GetGameNetworkManager() : nullptr) {
        AnnounceLossOf(*locConnection);
        // The function itself is handed over, not its result, so the connection can ask again
        // later.
        locConnection->AwaitTheServer(IsGameServerDue);
    }
    if (locScene) {
        engine::SetActive(IngameSceneLayout::GetQuorinGame(), false);
        engine::SetActive(locScene->gameCamera, false);
        engine::SetActive(locScene->GetIngameGui(), false);
    }
    if (locScene && !locHasFullIntro) {
        co_await engine::Seconds{0.7};
        if (GameSplashScreenLayout* locSplash = GuiManager::Get().GetGameSplashScreenGui())
            engine::SetActive(locSplash->loadingTransform, true);
        if (locScene)
            engine::SetActive(locScene->gameCamera, true);
    }
    co_await Next(0);
}

} // namespace Kestrom
