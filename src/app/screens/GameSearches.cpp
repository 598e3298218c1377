// The state machine's registry of matchmaking searches and of the buttons that start them.
#include "app/screens/GameStateManager.h"
#include "home/top_bar/TopBarLayout.h"
#include "modes/matchmaking/GameSearchingLayout.h"
#include "modes/matchmaking/PlayButton.h"
#include "ui/GuiManager.h"
#include "ui/dialogs/DialogManager.h"

namespace Kestrom {

GameSearchingButtonLayout& GameStateManager::GetSearchingButton(GameMode parGameMode) {
    return engine::Require(TopBarLayout::Get().GetGameSearchingLayout()->GetSearchingButton(parGameMode),
                           "search indicator");
}

void GameStateManager::RegisterPlayButton(PublicPlayButton* parPublicPlayButton, GameMode parGameMode) {
    // The map holds guarded pointers: the entry of a destroyed button reads as null, so the next
    // button takes the slot even if nobody unregistered the old one.
    if (!GetPlayButton(parGameMode))
        searchingPlayButtons[parGameMode] = parPublicPlayButton;
}

PublicPlayButton* GameStateManager::GetPlayButton(GameMode parGameMode) const {
    return searchingPlayButtons.value(parGameMode);
}

void GameStateManager::DisableAllPlayButtons() {
    for (PublicPlayButton* locButton : std::as_const(searchingPlayButtons))
        if (locButton)
            locButton->SetIsInteractable(false);
}

void GameStateManager::DisplaySearchButton(GameMode parGameMode) {
    GetSearchingButton(parGameMode).Display();
    // Set after the indicator has been fetched, so a failed lookup leaves the mode marked as not
    // searching.
    isSearchingStatus[parGameMode] = true;
}

void GameStateManager::CancelSearch(GameMode parGameMode, bool parDoesCancelButton) {
    if (!IsSearchingGame(parGameMode))
        return;
    // Cleared before the indicator and the button are called, so a cancel that comes back here for
    // the same mode returns at the test above.
    isSearchingStatus[parGameMode] = false;
    GameSearchingButtonLayout& locIndicator = GetSearchingButton(parGameMode);
    locIndicator.Cancel();
    if (!parDoesCancelButton)
        return;
    // Without a live play button, the indicator takes over the rest of the cancel.
    if (PublicPlayButton* locButton = GetPlayButton(parGameMode))
        locButton->Cancel();
    else
        locIndicator.OnSearchCancel();
}

void GameStateManager::CancelGameSearches() {
    CancelSearch(GameMode::ARENA, true);
    CancelSearch(GameMode::CONSTRUCTED, true);
}

void GameStateManager::CheckCancelGameSearches(const std::function<void()>& parAction) {
    if (!IsSearchingGame()) {
        if (parAction)
            parAction();
        return;
    }
    // The callback copies the action, since the caller's reference need not last as long as the
    // prompt.
    GuiManager::Get().GetDialogManager()->ShowOkCancelPrompt(
        "CANCEL_GAME_SEARCHES", [this, parAction] { RunCancelGameAction(parAction); }, &CancelCallback);
}

void GameStateManager::RunCancelGameAction(const std::function<void()>& parAction) {
    // The searches end first, so the action starts with both search flags down.
    CancelGameSearches();
    if (parAction)
        parAction();
}

} // namespace Kestrom
