/*
 * Turns the play button's two states into ready and not-ready commands for the world server, and
 * mirrors both players' state in two boxes. The boxes are set without notification, so showing a
 * state does not pass for a click.
 */
#include "modes/lobby/PrivateLobbyDeckLayout.h"

#include "app/ApplicationManager.h"
#include "link/net/WorldNetworkManager.h"

namespace Kestrom {

void PrivatePlayButton::HandleGameMode(GameMode parGameMode) {
    SetActive(parGameMode == GameMode::PRIVATE || parGameMode == GameMode::TOURNAMENT_LOBBY);
}

void PrivatePlayButton::OnButtonActivated() {
    ApplicationManager::applicationManager->SendGameServerPings();
    ApplicationManager::worldNetworkManager->SendCommand("lobbyPlayerReady");
}

void PrivatePlayButton::OnButtonDeactivated() {
    ApplicationManager::worldNetworkManager->SendCommand("lobbyPlayerNotReady");
}

void PrivateLobbyDeckLayout::OnEnable() {
    playerReadyToggle->SetIsOnWithoutNotify(false);
    opponentReadyToggle->SetIsOnWithoutNotify(false);
    privatePlayButton->Cancel();
}

void PrivateLobbyDeckLayout::SetPlayerReady(bool parIsReady) {
    playerReadyToggle->SetIsOnWithoutNotify(parIsReady);
    // A false value clears the box but leaves the button's own state as it is.
    if (parIsReady)
        privatePlayButton->ConfirmActiveStatus();
}

void PrivateLobbyDeckLayout::SetOpponentReady(bool parIsReady) {
    opponentReadyToggle->SetIsOnWithoutNotify(parIsReady);
}

} // namespace Kestrom
