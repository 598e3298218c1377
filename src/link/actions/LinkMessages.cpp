/*
 * Handles the messages that open, resume or refuse a connection. `Welcome` chooses the connection
 * from its own `source`, and `RefreshNonce` goes to the world connection, while the others act on
 * what `GetNetworkManager` returns and do nothing when that is null.
 */
#include "link/actions/LinkMessages.h"

#include "app/ApplicationManager.h"
#include "link/actions/MessageTable.h"
#include "link/net/CurrentMatch.h"
#include "link/net/GameNetworkManager.h"
#include "link/net/WorldNetworkManager.h"

namespace Kestrom {

void RegisterLinkMessages(MessageTable& parTable) {
    // These classes are not schedulable, so each name has to stand among the table's plain names,
    // or `Add` throws.
    parTable.Add<Welcome>("$welcome");
    parTable.Add<RefreshNonce>("$refreshNonce");
    parTable.Add<KeepAlive>("$a");
    parTable.Add<ReconnectionSuccessful>("$reconnectionSuccessful");
    parTable.Add<ReconnectionNotAllowed>("$reconnectionNotAllowed");
}

void Welcome::Initialize() {
    serverType = engine::Parse<ServerType>(source);
}

engine::Routine Welcome::ConcreteRun() {
    if (serverType == ServerType::GameServer)
        engine::Require(GameNetworkManager::Current(), "game connection").InitialiseConnection(instanceMode);
    else
        ApplicationManager::worldNetworkManager->InitialiseConnection(instanceMode, nonce);
    co_return;
}

engine::Routine RefreshNonce::ConcreteRun() {
    ApplicationManager::worldNetworkManager->RefreshNonce(n);
    co_return;
}

engine::Routine KeepAlive::ConcreteRun() {
    if (NetworkManager* locConnection = GetNetworkManager())
        locConnection->ClearSequencedMessagesUntil(s);
    co_return;
}

engine::Routine ReconnectionSuccessful::ConcreteRun() {
    if (NetworkManager* locConnection = GetNetworkManager())
        locConnection->ResendSequencedMessages(lastSeqNum);
    co_return;
}

engine::Routine ReconnectionNotAllowed::ConcreteRun() {
    NetworkManager* locConnection = GetNetworkManager();
    if (!locConnection)
        co_return;
    // Closed here, so that the server's hanging up does not start another attempt.
    locConnection->StopListening();
    const CurrentMatch* locMatch = CurrentMatch::Get();
    // A refused game connection signs the player out in any case. A refused world connection does
    // so only without a match in progress, so a running match can go on.
    if (locConnection->GetServerType() == ServerType::GameServer || !locMatch || locMatch->HasGameEnded())
        ApplicationManager::applicationManager->SignOut();
}

} // namespace Kestrom
