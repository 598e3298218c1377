/*
 * Runs the collection and the blueprint editor as two states over one scene. Moving between them
 * keeps the scene and only swaps the layout shown in it, so Enter and Exit skip the common steps
 * in that case.
 */
#include "app/screens/states/CollectionStates.h"

#include "app/screens/GameStateManager.h"
#include "app/screens/states/States.h"
#include "collection/browser/CollectionSceneLayout.h"
#include "data/records/Account.h"
#include "data/store/DataManager.h"
#include "home/top_bar/TopBarLayout.h"
#include "home/tutorial/TutorialManager.h"
#include "ui/GuiManager.h"

namespace Kestrom {

using enum MessageType;
using namespace slides;

namespace {

/// The two states hand their scene to each other, and give it up for any other.
bool IsSceneHandedOver() {
    // Read during Exit, so the next state has to be set before the current one is left.
    const GameStateManager& locStates = GameStateManager::Get();
    return locStates.IsNextState<CollectionState>() || locStates.IsNextState<BlueprintEditionState>();
}

} // namespace

void CollectionState::Enter() {
    const GameStateManager& locStates = GameStateManager::Get();
    // Coming from the collection itself counts too, as its Exit kept the scene.
    if (!locStates.IsPreviousState<CollectionState>() && !locStates.IsPreviousState<BlueprintEditionState>())
        return ScreenState::Enter();
    GuiManager::Get().ResetUi();
    // A scene still loading reports to the current state from its own PostInitialise. A loaded one
    // will not do so again, so the call is made here.
    if (!QuorinSceneManager::Get().IsSceneLoading(scene))
        OnScenePostInitialised(QuorinSceneManager::Get().GetSceneLayout(scene));
}

void CollectionState::Exit() {
    if (!IsSceneHandedOver())
        ScreenState::Exit();
}

QList<Route> CollectionState::GetRoutes() const {
    return {RouteTo<BlueprintEditionState>(GO_TO_BLUEPRINT_EDITION, BACKWARD)};
}

void CollectionState::SetUpScreen(SceneLayout& parRoot) {
    Account& locAccount = engine::Require(DataManager::Get().GetYouAccount(), "account");
    locAccount.currentGameMode = GameMode::COLLECTION;
    TopBarLayout::Get().ResetToReducedMode();
    TopBarLayout::Get().DisableCollectionButton();
    GuiManager::Get().ShowTopBar();
    static_cast<CollectionSceneLayout&>(parRoot).ShowCollectionLayout();
    if (locAccount.HasAccessToCrafting())
        TutorialManager::StartIfDue(TutorialManager::StoryType::TUTORIAL_STORY_CRAFTING);
}

// Has no branch that loads the scene, so it has to be loaded or loading already, as it is when
// coming from the collection.
void BlueprintEditionState::Enter() {
    GuiManager::Get().ResetUi();
    if (!QuorinSceneManager::Get().IsSceneLoading(scene))
        OnScenePostInitialised(QuorinSceneManager::Get().GetSceneLayout(scene));
}

void BlueprintEditionState::Exit() {
    if (!IsSceneHandedOver())
        ScreenState::Exit();
}

// Both ways back slide FORWARD, the reverse of the BACKWARD slide that led here.
QList<Route> BlueprintEditionState::GetRoutes() const {
    return {RouteTo<CollectionState>(GO_BACK, FORWARD), RouteTo<CollectionState>(GO_TO_COLLECTION, FORWARD)};
}

void BlueprintEditionState::SetUpScreen(SceneLayout& parRoot) {
    TopBarLayout::Get().ResetToReducedMode();
    static_cast<CollectionSceneLayout&>(parRoot).ShowBlueprintEditionLayout();
}

} // namespace Kestrom
