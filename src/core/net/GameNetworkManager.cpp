/*
 * Seats the player in a match and tries to get back into it after a lost connection. The ready and
 * the reconnection message name the seat by the same three parameters, and reconnecting is tried
 * only while a running match is being heard.
 */
#include "core/net/GameNetworkManager.h"

#include "core/net/CurrentMatch.h"

namespace Kestrom {

void GameNetworkManager::OnCreate() {
    NetworkManager::OnCreate();
    current = this;
}

void GameNetworkManager::HandleConnectionIssue() {
    StopListening();
    // Without a running match there is nothing to return to, so the connection is closed with no
    // panel and no further attempt.
    if (!IsHearingTheMatch())
        return;
    engine::SetActive(GetReconnectionPanel(), true);
    AttemptToReconnect();
}

void GameNetworkManager::AppendSeat(qint64 parGameId) {
    AppendParameter("gameId", parGameId);
    AppendParameter("accountId", accountId);
    AppendParameter("s", secret);
}

void GameNetworkManager::SendPlayerReady(qint64 parGameId) {
    AppendSeat(parGameId);
    SendCommand("playerReady");
}

bool GameNetworkManager::IsHearingTheMatch() const {
    const CurrentMatch* locMatch = CurrentMatch::Get();
    return !serverIp.isEmpty() && locMatch && !locMatch->IsStopped() && locMatch->WorldGameId() > 0;
}

bool GameNetworkManager::SendReconnectionMessage() {
    if (IsHearingTheMatch()) {
        AppendSeat(CurrentMatch::Get()->WorldGameId());
        AppendParameter("lastMsgNum", lastMessageSequenceNumber);
        SendNonSequencedEncryptedCommand("reconnectPlayer");
    }
    // True even when no match is heard and nothing was sent.
    return true;
}

engine::Routine GameNetworkManager::ConnectAndSit(qint64 parGameId) {
    co_await Connect();
    co_await WaitForWelcome();
    // Either wait may end without success, so the state is checked again before the seat is
    // claimed.
    if (IsConnected() && isConnectionInitialised)
        co_return SendPlayerReady(parGameId);
    StopListening();
    StartRoutine(OnReconnectionFailed());
}

engine::Routine GameNetworkManager::OnReconnectionFailed() {
    // At 0 no message has been counted yet, so the first connection failed; at 12, say, a match
    // was under way and the reconnection failed.
    return SignOutWithMessage(lastMessageSequenceNumber == 0 ? "GAME_SERVER_CONNECTION_FAILED"
                                                             : "GAME_SERVER_RECONNECTION_FAILED");
}

} // namespace Kestrom
