/*
 * Handles the play buttons, which either start a game at once or switch a search on and off. For
 * matchmaking, a click goes through the search layout to the server, and the button changes its
 * text only when ConfirmActiveStatus is called. Solo and practice buttons keep no such state and
 * send their command on every click.
 */
#include "modes/matchmaking/PlayButton.h"

#include "app/ApplicationManager.h"
#include "app/screens/GameStateManager.h"
#include "home/top_bar/TopBarLayout.h"
#include "link/net/WorldNetworkManager.h"
#include "modes/matchmaking/GameSearchingLayout.h"

namespace Kestrom {
namespace {

void StartGame(const QString& parCommand) {
    ApplicationManager::applicationManager->SendGameServerPings();
    ApplicationManager::worldNetworkManager->SendCommand(parCommand);
}

} // namespace

void TwoStatePlayButton::OnConcreteEnable() {
    SetIsInteractable(true);
    UpdateButtonRender();
}

void TwoStatePlayButton::OnClick() {
    if (isButtonActive)
        Cancel();
    else
        OnButtonActivated();
}

void TwoStatePlayButton::ConfirmActiveStatus() {
    isButtonActive = true;
    UpdateButtonRender();
}

void TwoStatePlayButton::Cancel() {
    // The flag is cleared before the hooks run, so a nested or repeated Cancel returns here and
    // sends no second stop command.
    if (!std::exchange(isButtonActive, false))
        return;
    UpdateButtonRender();
    OnButtonDeactivated();
}

void PublicPlayButton::HandleGameMode(GameMode parGameMode) {
    // NONE hides the button even if displayGameMode is itself NONE.
    SetActive(parGameMode != GameMode::NONE && parGameMode == displayGameMode);
}

void PublicPlayButton::OnConcreteEnable() {
    // The indicator remembers the search while this button is hidden. Its state must be read
    // before the base call, which draws the text from isButtonActive.
    isButtonActive = TopBarLayout::Get().GetGameSearchingLayout()->IsSearching(displayGameMode);
    TwoStatePlayButton::OnConcreteEnable();
}

void PublicPlayButton::ConfirmActiveStatus() {
    TwoStatePlayButton::ConfirmActiveStatus();
    GameStateManager::Get().DisplaySearchButton(displayGameMode);
}

void PublicPlayButton::OnButtonActivated() {
    TopBarLayout::Get().GetGameSearchingLayout()->OnButtonActivated(displayGameMode);
}

void PublicPlayButton::OnButtonDeactivated() {
    TopBarLayout::Get().GetGameSearchingLayout()->OnButtonDeactivated(displayGameMode);
}

void SoloPlayButton::HandleGameMode(GameMode parGameMode) {
    SetActive(parGameMode == GameMode::SOLO_SKIRMISH || parGameMode == GameMode::SOLO_QUEST);
}

void SoloPlayButton::OnClick() {
    StartGame("startSoloGame");
}

void PracticePlayButton::HandleGameMode(GameMode parGameMode) {
    SetActive(parGameMode == GameMode::PRACTICE);
}

void PracticePlayButton::OnClick() {
    StartGame("startPracticeGame");
}

} // namespace Kestrom
