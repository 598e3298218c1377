/*
 * Handles two server messages on the way into a match. GameServerFound fills in the game
 * connection, brings up the match interface and then joins the game; ConnectionQueueProgress shows
 * the player's place in the queue instead of the loading screen.
 */
#include "core/app/connection/ConnectionMessages.h"

#include "core/actions/MessageTable.h"
#include "core/app/ApplicationManager.h"
#include "core/app/connection/ConnectionNotices.h"
#include "core/net/GameNetworkManager.h"
#include "core/screens/GameStateManager.h"
#include "data/records/Account.h"
#include "data/store/DataManager.h"
#include "match/IngameSceneLayout.h"
#include "match_view/hud/IngameLayout.h"
#include "ui/GuiManager.h"

namespace Kestrom {

void RegisterConnectionMessages(MessageTable& parTable) {
    parTable.Add<GameServerFound>("$gameServerFound");
    parTable.Add<ConnectionQueueProgress>("$connectionQueueProgress");
}

engine::Routine GameServerFound::ConcreteRun() {
    IngameSceneLayout& locScene = IngameSceneLayout::Get();
    GameNetworkManager& locConnection = engine::Require(locScene.GetGameNetworkManager(), "game connection");
    // These fields must be set before JoinGame: the connection sends the secret and the account id
    // with its seat messages, and it does not try to reconnect while serverIp is empty.
    locConnection.serverIp = gameServerIp;
    locConnection.gameServerPort = gameServerPort;
    locConnection.secret = s;
    locConnection.accountId = engine::Require(DataManager::Get().GetYouAccount(), "signed-in account").id;
    AnnounceLossOf(locConnection);

    locScene.SelectIngameGui();
    locScene.GetIngameGui()->ShowOpponentTurn();
    // The interface is selected and prepared even during the full intro, and only hidden while
    // that runs.
    if (ApplicationManager::gameStateManager->HasFullIntroRunning())
        engine::SetActive(locScene.GetIngameGui(), false);

    // Next is reached only after JoinGame has ended.
    co_await locConnection.JoinGame(gameId);
    co_await Next();
}

engine::Routine ConnectionQueueProgress::ConcreteRun() {
    // The panel stays until the next screen resets the interface; a further place updates it.
    GuiManager::Get().HideLoadingScreen();
    GuiManager::Get().ProgressConnectionQueue(index);
    return Next();
}

} // namespace Kestrom
