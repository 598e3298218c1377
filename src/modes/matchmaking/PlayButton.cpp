#include "modes/matchmaking/PlayButton.h"

#include "core/screens/GameStateManager.h"
#include "home/top_bar/TopBarLayout.h"
#include "modes/matchmaking/GameSearchingLayout.h"

namespace Kestrom {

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
    if (!std::exchange(isButtonActive, false))
        return;
    UpdateButtonRender();
    OnButtonDeactivated();
}

void PublicPlayButton::HandleGameMode(GameMode parGameMode) {
    SetActive(parGameMode != GameMode::NONE && parGameMode == displayGameMode);
}

void PublicPlayButton::OnConcreteEnable() {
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

} // namespace Kestrom
