/*
 * Handles the screens on the way to a match: play menu, solo quests, deck choice, lobby and draft.
 * For each, a table says which message leads to which state and with which slide, and a set-up
 * step prepares the top bar and in some cases starts a tutorial story. Two of them also step into
 * message handling: one lets a back message close a list, the other sends a command after a return
 * to the lobby.
 */
#include "app/screens/states/PlayStates.h"

#include "app/ApplicationManager.h"
#include "app/screens/GameStateManager.h"
#include "app/screens/states/States.h"
#include "collection/deck_selection/DeckSelectionLayout.h"
#include "collection/deck_selection/DeckSelectionSceneLayout.h"
#include "home/top_bar/TopBarLayout.h"
#include "home/tutorial/TutorialManager.h"
#include "link/net/WorldNetworkManager.h"
#include "modes/solo/SoloModeSceneLayout.h"
#include "ui/GuiManager.h"

namespace Kestrom {

using enum MessageType;
using namespace slides;

namespace {

// The reset precedes the disabling, so the play button is off in either mode; the bar is shown
// last.
void ShowPlayTopBar(bool parIsReduced) {
    TopBarLayout& locBar = TopBarLayout::Get();
    if (parIsReduced)
        locBar.ResetToReducedMode();
    else
        locBar.ResetToFullMode();
    locBar.DisablePlayButton();
    GuiManager::Get().ShowTopBar();
}

} // namespace

QList<Route> PlayMenuState::GetRoutes() const {
    return {
        RouteTo<SoloState>(GO_TO_SOLO_MODE, FORWARD),
        RouteTo<DeckSelectionState>(GO_TO_CONSTRUCTED_MODE, FORWARD, DeckMode::CONSTRUCTED),
        RouteTo<PandoraState>(GO_TO_PANDORA_MODE, FORWARD),
    };
}

void PlayMenuState::SetUpScreen(SceneLayout&) {
    ShowPlayTopBar(false);
}

QList<Route> SoloState::GetRoutes() const {
    return {
        RouteTo<DeckSelectionState>(GO_TO_DECK_SELECTION, FORWARD, DeckMode::OF_ACCOUNT),
        RouteTo<PlayMenuState>(GO_TO_PLAY_MENU, BACKWARD),
        RouteTo<PlayMenuState>(GO_BACK, BACKWARD),
    };
}

bool SoloState::HandleMessage(GameStateManager& parGameStateManager, Message parMessage) {
    auto* locRoot = QuorinSceneManager::Get().GetSceneLayout<SoloModeSceneLayout>(SceneType::SOLO_MODE);
    SoloModeLayout* locScreen = locRoot ? locRoot->GetSoloModeLayout() : nullptr;
    // A missing scene or layout leaves locScreen null, and the message then takes the normal
    // route. With the list open, the refresh uses up the back message and the player stays in solo
    // mode.
    if (parMessage.messageType == GO_BACK && locScreen && locScreen->IsReplayListOpen()) {
        locScreen->RefreshQuests();
        return true;
    }
    return ScreenState::HandleMessage(parGameStateManager, parMessage);
}

void SoloState::SetUpScreen(SceneLayout&) {
    ShowPlayTopBar(false);
    TutorialManager::StartSoloStoriesIfDue();
}

// The list is built afresh on each call, so GO_BACK follows the state the player came from: after
// the lobby it leads to the lobby; after the collection, which has no case here, it leads to home.
QList<Route> DeckSelectionState::GetRoutes() const {
    const GameStateManager& locStates = GameStateManager::Get();
    return {
        RouteTo<PlayMenuState>(GO_TO_PLAY_MENU, BACKWARD),
        RouteTo<CollectionState>(GO_TO_COLLECTION, FORWARD),
        locStates.IsPreviousState<GameLobbyState>()  ? RouteTo<GameLobbyState>(GO_BACK, BACKWARD)
        : locStates.IsPreviousState<PlayMenuState>() ? RouteTo<PlayMenuState>(GO_BACK, BACKWARD)
        : locStates.IsPreviousState<SoloState>()     ? RouteTo<SoloState>(GO_BACK, BACKWARD)
                                                     : RouteTo<HomeState>(GO_BACK, BACKWARD),
    };
}

bool DeckSelectionState::HandleMessage(GameStateManager& parGameStateManager, Message parMessage) {
    ScreenState::HandleMessage(parGameStateManager, parMessage);
    // Checked after the base class has handled the message, so the current state is already the
    // new one: the command goes out only if going back did reach the lobby.
    if (parMessage.messageType == GO_BACK && parGameStateManager.IsCurrentState<GameLobbyState>())
        ApplicationManager::worldNetworkManager->SendCommand("lobbyNotReady");
    return true;
}

void DeckSelectionState::SetUpScreen(SceneLayout& parRoot) {
    const GameMode locMode = GameStateManager::Get().GetDeckSelectionMode();
    ShowPlayTopBar(locMode == GameMode::PRIVATE || locMode == GameMode::TOURNAMENT_LOBBY);
    // The cast relies on OnScenePostInitialised, which passes on only a layout whose scene type is
    // this state's own.
    auto& locRoot = static_cast<DeckSelectionSceneLayout&>(parRoot);
    engine::SetActive(locRoot.GetPrivateLobbyDeckLayout(), false);
    auto* locSelection = qobject_cast<DeckSelectionLayout*>(locRoot.GetDeckSelectionGui());
    if (locSelection)
        locSelection->Initialise(locMode);
    // HasPlayableDeck is asked only after Initialise has been given the mode.
    if (locMode == GameMode::CONSTRUCTED && locSelection && locSelection->HasPlayableDeck())
        TutorialManager::StartIfDue(TutorialManager::StoryType::TUTORIAL_STORY_BATTLE);
}

QList<Route> GameLobbyState::GetRoutes() const {
    return {RouteTo<DeckSelectionState>(GO_TO_DECK_SELECTION, SIDEWAYS, DeckMode::OF_ACCOUNT)};
}

void GameLobbyState::SetUpScreen(SceneLayout&) {
    TopBarLayout::Get().ResetToReducedMode();
    GuiManager::Get().ShowTopBar();
}

QList<Route> PandoraState::GetRoutes() const {
    return {RouteTo<PlayMenuState>(GO_BACK, SIDEWAYS)};
}

void PandoraState::SetUpScreen(SceneLayout&) {
    TopBarLayout::Get().ResetToReducedMode();
    GuiManager::Get().ShowTopBar();
    TutorialManager::StartIfDue(TutorialManager::StoryType::TUTORIAL_STORY_PANDORA);
}

} // namespace Kestrom
