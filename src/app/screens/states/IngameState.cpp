#include "app/screens/states/IngameState.h"

#include "app/screens/GameStateManager.h"
#include "app/screens/splash/GameSplashScreenLayout.h"
#include "app/screens/states/States.h"
#include "data/records/Account.h"
#include "data/store/DataManager.h"
#include "home/top_bar/TopBarLayout.h"
#include "ui/GuiManager.h"

namespace Kestrom {

using enum MessageType;
using namespace slides;

void IngameState::Enter() {
    GuiManager::Get().ResetUi();
    QuorinSceneManager::Get().SelectSceneWithoutTransition(scene);
}

void IngameState::Exit() {
    ScreenState::Exit();
    // The versus splash covers the way into a match. A way out that comes before the match has opened it, as when
    // its server never starts it, must not leave it over the next screen.
    if (auto* locSplash = engine::GetComponent<GameSplashScreenLayout>(GuiManager::Get().gameSplashScreenGui.Made());
        locSplash && locSplash->isVisible())
        locSplash->Open(false);
}

QList<Route> IngameState::GetRoutes() const {
    return {
        RouteTo<PrologueState>(GO_TO_PROLOGUE, BACKWARD),
        RouteTo<SoloState>(GO_TO_SOLO_MODE, BACKWARD),
        RouteTo<PandoraState>(GO_TO_PANDORA_MODE, BACKWARD),
        RouteTo<DeckSelectionState>(GO_TO_DECK_SELECTION, BACKWARD),
        RouteTo<GameLobbyState>(GO_TO_LOBBY, BACKWARD),
        RouteTo<RewardState>(GO_TO_REWARD, BACKWARD),
    };
}

void IngameState::SetUpScreen(SceneLayout&) {
    TopBarLayout& locBar = TopBarLayout::Get();
    locBar.ResetToReducedMode();
    locBar.HideBackButton();
    if (!GameStateManager::Get().HasFullIntroRunning())
        GuiManager::Get().ShowTopBar();
    if (const Account* locAccount = DataManager::Get().GetYouAccount();
        !locAccount || !locAccount->IsPrologueCompleted())
        locBar.DisableFriendsButton();
}

} // namespace Kestrom
