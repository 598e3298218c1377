/*
 * Gives the screen states their shared life cycle: entering resets the interface and slides to the
 * scene, the scene's arrival triggers the set-up, and leaving registers the scene for unloading.
 * Messages go to the state's own routes first.
 */
#include "app/screens/states/ScreenState.h"

#include "app/ApplicationManager.h"
#include "app/screens/GameStateManager.h"
#include "app/screens/SceneLayout.h"
#include "link/actions/Scheduler.h"
#include "link/net/account/AuthenticationManager.h"
#include "ui/GuiManager.h"

namespace Kestrom {

void ScreenState::Enter() {
    GuiManager::Get().ResetUi();
    QuorinSceneManager::Get().SelectSceneWithTransition(scene);
}

void ScreenState::Exit() {
    QuorinSceneManager::Get().RegisterSceneForUnload(scene);
}

bool ScreenState::HandleMessage(GameStateManager& parGameStateManager, Message parMessage) {
    // The short circuit gives the own routes precedence: the common handling runs only if none of
    // them was followed.
    return parGameStateManager.FollowRoute(GetRoutes(), parMessage) ||
           GameStateManager::DefaultMessageHandling(parGameStateManager, parMessage);
}

bool ScreenState::FollowOwnRoutesOnly(GameStateManager& parGameStateManager, Message parMessage) const {
    if (!parGameStateManager.FollowRoute(GetRoutes(), parMessage))
        throw InvalidStateMessageTypeException(parMessage.messageType);
    return true;
}

void ScreenState::OnScenePostInitialised(SceneLayout* parSceneLayout) {
    // A layout of another scene, or none, is ignored, so the set-up runs only against this state's
    // scene.
    if (parSceneLayout && parSceneLayout->GetSceneType() == scene)
        SetUpScreen(*parSceneLayout);
}

engine::Routine ScreenState::CompleteSignInAfterSlide() const {
    const QuorinSceneManager& locScenes = QuorinSceneManager::Get();
    co_await engine::Seconds{locScenes.GetSceneLayout(scene) ? locScenes.GetMovementDuration(scene)
                                                             : QuorinSceneManager::DEFAULT_MOVEMENT_DURATION};
    AuthenticationManager* locAuthentication = AuthenticationManager::GetAuthenticationManager();
    // Checked after the wait, since another screen may have completed sign-in meanwhile.
    if (locAuthentication->IsSignInComplete())
        co_return;
    locAuthentication->CompleteSignIn();
    co_await ApplicationManager::scheduler->EmptyWaitingSignInActionsInScheduler();
}

} // namespace Kestrom
