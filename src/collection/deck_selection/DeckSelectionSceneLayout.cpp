/*
 * Brings the player to the deck selection scene and opens the panel that suits the occasion. Both
 * Select routines follow one order: store the game mode, wait until the scene is initialised, then
 * activate their layout.
 */
#include "collection/deck_selection/DeckSelectionSceneLayout.h"

#include "app/screens/GameStateManager.h"
#include "app/screens/states/PlayStates.h"
#include "data/records/Account.h"
#include "data/store/DataManager.h"

namespace Kestrom {
namespace {

Account& You() {
    return engine::Require(DataManager::Get().GetYouAccount(), "account");
}

DeckSelectionSceneLayout& Root() {
    return engine::Require(
        QuorinSceneManager::Get().GetSceneLayout<DeckSelectionSceneLayout>(SceneLayout::SceneType::DECK_SELECTION),
        "deck selection scene");
}

} // namespace

void DeckSelectionSceneLayout::SetDeckSelectionMode(GameMode parGameMode) {
    GameStateManager::Get().SetDeckSelectionMode(parGameMode);
    You().currentGameMode = parGameMode;
}

engine::Routine DeckSelectionSceneLayout::WaitForDeckSelection() {
    // The message is sent only from another state; a player who is already here just waits.
    if (!GameStateManager::Get().IsCurrentState<DeckSelectionState>())
        GameStateManager::Get().HandleMessage(MessageType::GO_TO_DECK_SELECTION);
    co_await WaitUntilInitialised(SceneType::DECK_SELECTION);
}

engine::Routine DeckSelectionSceneLayout::SelectPrivateLobbyDeckGui() {
    // A private lobby keeps the account's mode, so in effect this copies it to the state machine.
    SetDeckSelectionMode(You().currentGameMode);
    co_await WaitForDeckSelection();
    // Root() requires the scene, so it must come after the wait.
    engine::SetActive(Root().privateLobbyDeckLayout, true);
}

engine::Routine DeckSelectionSceneLayout::SelectTournamentSignUpGui() {
    SetDeckSelectionMode(GameMode::TOURNAMENT_SIGNUP);
    co_await WaitForDeckSelection();
    engine::SetActive(Root().deckSelectionLayout, true);
}

} // namespace Kestrom
