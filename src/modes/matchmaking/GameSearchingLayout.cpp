/*
 * Runs the search indicators of the top bar, from the click that stops a search to the commands
 * sent to the world server. The container picks an indicator by game mode and passes the start or
 * stop of a search to it. Sending the start command does not show the indicator: that is left to
 * Display, which also restarts the clock.
 */
#include "modes/matchmaking/GameSearchingLayout.h"

#include "app/ApplicationManager.h"
#include "app/screens/GameStateManager.h"
#include "engine/text/Format.h"
#include "engine/time/FrameLoop.h"
#include "link/net/WorldNetworkManager.h"

namespace Kestrom {

void GameSearchingButtonLayout::OnCreate() {
    engine::Subscribe(gameSearchButton, &Clickable::onClick, this,
                      [this] { GameStateManager::Get().CancelSearch(gameMode, true); });
}

void GameSearchingButtonLayout::Display() {
    // A second call while the indicator is shown starts the count again from 0:00.
    searchStartTime = engine::FrameLoop::Get().RealTime();
    SetActive(true);
}

void GameSearchingButtonLayout::OnFrame() {
    const int locSeconds = int(engine::FrameLoop::Get().RealTime() - searchStartTime);
    // Seconds are padded to two digits and minutes never roll over into hours: 125 seconds read
    // 2:05 and 3700 read 61:40.
    timerText = engine::FormatInvariant("{0}:{1:D2}", locSeconds / 60, locSeconds % 60);
}

void GameSearchingButtonLayout::OnSearchStart() {
    ApplicationManager::applicationManager->SendGameServerPings();
    WorldNetworkManager& locWorld = *ApplicationManager::worldNetworkManager;
    // The parameters are appended before the command that they go with.
    locWorld.AppendParameter("pvpMode", gameMode);
    locWorld.AppendParameter("rankedMode", GameStateManager::Get().GetSearchRankedMode());
    locWorld.SendCommand("startFindGame");
}

void GameSearchingButtonLayout::OnSearchCancel() {
    WorldNetworkManager& locWorld = *ApplicationManager::worldNetworkManager;
    locWorld.AppendParameter("pvpMode", gameMode);
    locWorld.SendCommand("stopFindGame");
    GameStateManager::Get().CancelSearch(gameMode, false);
}

void ConstructedGameSearchingButtonLayout::Display() {
    GameSearchingButtonLayout::Display();
    const RankedMode locMode = GameStateManager::Get().GetSearchRankedMode();
    engine::SetActive(rankedModePanel, locMode == RankedMode::COMPETITIVE);
    engine::SetActive(casualModePanel, locMode == RankedMode::CASUAL);
}

GameSearchingButtonLayout* GameSearchingLayout::GetSearchingButton(GameMode parGameMode) const {
    // A mode without an indicator gives null, which the two handlers below test before use.
    if (parGameMode == GameMode::ARENA)
        return arenaSearchingButton;
    return parGameMode == GameMode::CONSTRUCTED ? constructedSearchingButton.data() : nullptr;
}

void GameSearchingLayout::OnButtonActivated(GameMode parGameMode) {
    if (GameSearchingButtonLayout* locIndicator = GetSearchingButton(parGameMode))
        locIndicator->OnSearchStart();
}

void GameSearchingLayout::OnButtonDeactivated(GameMode parGameMode) {
    if (GameSearchingButtonLayout* locIndicator = GetSearchingButton(parGameMode))
        locIndicator->OnSearchCancel();
}

} // namespace Kestrom
