/*
 * Runs the sign-in screen, from the loading screen and intro background up to the first screen
 * behind it. On entry it resets the interface and hides the chat and the disconnect button; on
 * leaving it registers its scene for unloading and starts the out-of-game music.
 */
#include "app/screens/states/WelcomeState.h"

#include "app/ApplicationManager.h"
#include "app/screens/GameStateManager.h"
#include "app/screens/intro/IntroSceneLayout.h"
#include "app/screens/states/States.h"
#include "home/top_bar/TopBarLayout.h"
#include "ui/GuiManager.h"
#include "ui/options/SettingsLayout.h"
#include "ui/sound/SoundManager.h"

namespace Kestrom {

using enum MessageType;
using namespace slides;

void WelcomeState::Enter() {
    GuiManager& locGui = GuiManager::Get();
    locGui.ResetUi();
    locGui.GetSettingGui()->HideDisconnectButton();
    locGui.ShowVersionNumber();
    locGui.ShowSceneLoadingScreen(0);
    QuorinSceneManager::Get().SelectSceneWithTransition(scene);
    StartRoutine(IntroSceneLayout::LoadAndShowIntroOpeningBackground());
    engine::SetActive(locGui.chatGui, false);
}

void WelcomeState::Exit() {
    // During the full intro the intro scene is not registered, so that this exit does not hand it
    // to PrologueState::Enter, which then unloads all registered scenes.
    if (!GameStateManager::Get().HasFullIntroRunning())
        QuorinSceneManager::Get().RegisterSceneForUnload(SceneType::INTRO);
    ScreenState::Exit();
    ApplicationManager::soundManager->PlayOutgameClip();
}

bool WelcomeState::HandleMessage(GameStateManager& parGameStateManager, Message parMessage) {
    // A message without a route here throws, so the common routes cannot lead past sign-in.
    return FollowOwnRoutesOnly(parGameStateManager, parMessage);
}

QList<Route> WelcomeState::GetRoutes() const {
    return {
        RouteTo<HomeState>(GO_TO_HOME, FORWARD),
        RouteTo<PrologueState>(GO_TO_PROLOGUE, FORWARD),
        RouteTo<CollectionState>(GO_TO_COLLECTION, FORWARD, DeckMode::COLLECTION),
        RouteTo<GameLobbyState>(GO_TO_LOBBY, FORWARD),
        RouteTo<IngameState>(GO_TO_INGAME, UNCHANGED),
        RouteTo<RewardState>(GO_TO_REWARD, FORWARD),
    };
}

void WelcomeState::SetUpScreen(SceneLayout&) {
    TopBarLayout& locBar = TopBarLayout::Get();
    locBar.ResetToReducedMode();
    locBar.HideBackButton();
    locBar.DisableFriendsButton();
    GuiManager::Get().ShowTopBar();
}

} // namespace Kestrom
