#include "signin/connection/ConnectionMessages.h"

#include "app/ApplicationManager.h"
#include "app/screens/GameStateManager.h"
#include "data/records/Account.h"
#include "data/store/DataManager.h"
#include "engine/log/Log.h"
#include "link/actions/MessageTable.h"
#include "link/net/GameNetworkManager.h"
#include "link/net/account/AuthenticationManager.h"
#include "match/IngameSceneLayout.h"
#include "match_view/hud/IngameLayout.h"
#include "signin/connection/ConnectionNotices.h"
#include "ui/GuiManager.h"

namespace Kestrom {

void RegisterConnectionMessages(MessageTable& parTable) {
    parTable.Add<GameServerFound>("$gameServerFound");
    parTable.Add<ConnectionQueueProgress>("$connectionQueueProgress");
}

engine::Routine GameServerFound::ConcreteRun() {
    IngameSceneLayout& locScene = IngameSceneLayout::Get();
    GameNetworkManager& locConnection = engine::Require(locScene.GetGameNetworkManager(), "game connection");
    locConnection.serverIp = gameServerIp;
    locConnection.gameServerPort = gameServerPort;
    locConnection.secret = s;
    locConnection.accountId = engine::Require(DataManager::Get().GetYouAccount(), "signed-in account").id;
    AnnounceLossOf(locConnection);

    locScene.SelectIngameGui();
    locScene.GetIngameGui()->ShowOpponentTurn();
    if (ApplicationManager::gameStateManager->HasFullIntroRunning())
        engine::SetActive(locScene.GetIngameGui(), false);

    co_await locConnection.JoinGame(gameId);
    co_await Next();
}

engine::Routine ConnectionQueueProgress::ConcreteRun() {
    // The queue holds a sign-in back. Once the player is through, the panel, which has nothing on it to close it, would
    // cover the screen, and the board of a match, for good.
    if (AuthenticationManager::IsSignInComplete()) {
        engine::Log::Warning(QString("Login queue place %1 not shown: the player is signed in").arg(index));
        return Next();
    }
    // The panel stays until the next screen resets the interface; a further place updates it.
    GuiManager::Get().HideLoadingScreen();
    GuiManager::Get().ProgressConnectionQueue(index);
    return Next();
}

} // namespace Kestrom
