/*
 * Runs the stop between a new account's first matches. Its scene either slides in as usual or,
 * during the full intro, is not selected at all, and a message outside its two routes raises an
 * exception.
 */
#include "app/screens/states/PrologueState.h"

#include "app/screens/GameStateManager.h"
#include "app/screens/states/States.h"
#include "home/top_bar/TopBarLayout.h"
#include "link/net/account/AuthenticationManager.h"
#include "ui/GuiManager.h"

namespace Kestrom {

using enum MessageType;
using namespace slides;

void PrologueState::Enter() {
    if (GameStateManager::Get().HasFullIntroRunning()) {
        QuorinSceneManager::Get().UnloadAllRegistered();
        // No scene is selected on this path, so the set-up that otherwise waits for SetUpScreen is
        // done here.
        SetUpTopBarAndSignIn();
    } else {
        QuorinSceneManager::Get().SelectSceneWithTransition(scene);
    }
    GuiManager::Get().HideTopBar();
    GuiManager::Get().ResetUi();
}

bool PrologueState::HandleMessage(GameStateManager& parGameStateManager, Message parMessage) {
    return FollowOwnRoutesOnly(parGameStateManager, parMessage);
}

QList<Route> PrologueState::GetRoutes() const {
    return {
        RouteTo<IngameState>(GO_TO_INGAME, FORWARD),
        RouteTo<CollectionState>(GO_TO_COLLECTION, BACKWARD, DeckMode::COLLECTION),
    };
}

void PrologueState::SetUpScreen(SceneLayout&) {
    SetUpTopBarAndSignIn();
}

void PrologueState::SetUpTopBarAndSignIn() {
    TopBarLayout& locBar = TopBarLayout::Get();
    locBar.ResetToReducedMode();
    locBar.HideBackButton();
    locBar.DisableFriendsButton();
    GuiManager::Get().ShowTopBar();
    // Skipped once sign-in is complete, which spares a return to this screen the wait for the
    // slide.
    if (!AuthenticationManager::GetAuthenticationManager()->IsSignInComplete())
        StartRoutine(CompleteSignInAfterSlide());
}

} // namespace Kestrom
