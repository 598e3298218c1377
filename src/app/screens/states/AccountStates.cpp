/*
 * Sets up the shop, chest, reward, event and profile screens once their scene is in place. Each
 * setup first resets the top bar to full or reduced mode, then takes away a button where the
 * screen calls for it, and shows the bar. Some states also override entering, leaving or message
 * handling, and otherwise rely on ScreenState.
 */
#include "app/screens/states/AccountStates.h"

#include "app/screens/GameStateManager.h"
#include "app/screens/states/States.h"
#include "economy/chests/ChestOpeningLayout.h"
#include "economy/chests/ChestOpeningSceneLayout.h"
#include "economy/events/CommunityEventLayout.h"
#include "economy/events/CommunityEventSceneLayout.h"
#include "home/top_bar/TopBarLayout.h"
#include "ui/GuiManager.h"

namespace Kestrom {

using enum MessageType;
using namespace slides;

void ShopState::SetUpScreen(SceneLayout&) {
    TopBarLayout::Get().ResetToFullMode();
    TopBarLayout::Get().DisableShopButton();
    GuiManager::Get().ShowTopBar();
}

// The entry callback is handed on, so the state is entered only if CheckCancelGameSearches has it
// called.
void ChestOpeningState::AskToEnter(const std::function<void()>& parEnter) {
    GameStateManager::Get().CheckCancelGameSearches(parEnter);
}

void ChestOpeningState::SetUpScreen(SceneLayout&) {
    TopBarLayout::Get().ResetToFullMode();
    TopBarLayout::Get().DisableChestButton();
    GuiManager::Get().ShowTopBar();
    StartRoutine(StartCameraAfterSlide());
}

void ChestOpeningState::Exit() {
    if (ChestOpeningLayout* locScreen = ChestOpeningSceneLayout::GetChestOpeningLayout())
        locScreen->SetCameraActive(false);
    ScreenState::Exit();
}

// Waits as long as the scene's slide takes. The screen is looked up afterwards, not before, since
// it may be gone by then.
engine::Routine ChestOpeningState::StartCameraAfterSlide() {
    co_await engine::Seconds{QuorinSceneManager::Get().GetMovementDuration(SceneType::CHEST_OPENING)};
    if (ChestOpeningLayout* locScreen = ChestOpeningSceneLayout::GetChestOpeningLayout())
        locScreen->SetCameraActive(true);
}

// A second request for the reward screen counts as handled and changes nothing, so it does not
// reach the common rules.
bool RewardState::HandleMessage(GameStateManager& parGameStateManager, Message parMessage) {
    return parMessage.messageType == GO_TO_REWARD || ScreenState::HandleMessage(parGameStateManager, parMessage);
}

// Only the deck selection route touches the deck mode; the others leave it UNCHANGED by default.
QList<Route> RewardState::GetRoutes() const {
    return {
        RouteTo<PrologueState>(GO_TO_PROLOGUE, BACKWARD),
        RouteTo<SoloState>(GO_TO_SOLO_MODE, BACKWARD),
        RouteTo<PandoraState>(GO_TO_PANDORA_MODE, BACKWARD),
        RouteTo<DeckSelectionState>(GO_TO_DECK_SELECTION, BACKWARD, DeckMode::OF_ACCOUNT),
    };
}

void RewardState::SetUpScreen(SceneLayout&) {
    TopBarLayout::Get().ResetToReducedMode();
    TopBarLayout::Get().HideBackButton();
    GuiManager::Get().ShowTopBar();
}

void CommunityEventState::Enter() {
    QuorinSceneManager::Get().SelectSceneWithTransition(scene);
}

void CommunityEventState::SetUpScreen(SceneLayout& parRoot) {
    TopBarLayout::Get().ResetToReducedMode();
    GuiManager::Get().ShowTopBar();
    // Enabled again now that the scene is in place, so that the screen reads its event afresh.
    if (auto* locRoot = qobject_cast<CommunityEventSceneLayout*>(&parRoot))
        if (CommunityEventLayout* locScreen = locRoot->GetCommunityEventLayout()) {
            locScreen->SetActive(false);
            locScreen->SetActive(true);
        }
}

void ProfileState::SetUpScreen(SceneLayout&) {
    TopBarLayout::Get().ResetToReducedMode();
    TopBarLayout::Get().DisableProfileButton();
    GuiManager::Get().ShowTopBar();
}

} // namespace Kestrom
