#include "link/net/WorldNetworkManager.h"

#include "app/ApplicationManager.h"
#include "app/Configuration.h"
#include "link/net/CurrentMatch.h"
#include "link/net/account/AuthenticationManager.h"
#include "link/net/account/SessionStatsManager.h"

namespace Kestrom {

WorldNetworkManager::WorldNetworkManager() : worldPort(Configuration::Current().Number("worldPort")) {}

engine::Routine WorldNetworkManager::Connect() {
    if (IsConnected())
        engine::Log::Warning("NetworkManager already connected to server");
    else
        co_await Open(worldPort);
}

void WorldNetworkManager::InitialiseConnection(InstanceMode parMode, qint64 parNonce) {
    RefreshNonce(parNonce);
    NetworkManager::InitialiseConnection(parMode);
}

void WorldNetworkManager::HandleConnectionIssue() {
    StopListening();
    if (lastMessageSequenceNumber == 0 || serverIp.isEmpty() || IsReconnecting())
        return;
    if (!IsCurrentlyIngame())
        engine::SetActive(GetReconnectionPanel(), true);
    AttemptToReconnect();
}

void WorldNetworkManager::SendHeartbeat() {
    SessionStatsManager* locStats = ApplicationManager::sessionStatsManager;
    AppendParameter("cc", locStats ? locStats->GetClickCount() : 0);
    AppendParameter("afk", locStats ? locStats->EndAfkPeriod() : 0);
    NetworkManager::SendHeartbeat();
}

bool WorldNetworkManager::SendReconnectionMessage() {
    using TokenType = AuthenticationManager::TokenType;
    auto& locTokens = engine::Require(AuthenticationManager::GetAuthenticationManager(), "authentication object");
    if (locTokens.HasToken(TokenType::WEAK)) {
        AppendParameter("weakToken", locTokens.GetEncodedToken(TokenType::WEAK));
    } else if (locTokens.HasToken(TokenType::STRONG)) {
        AppendParameter("token", locTokens.GetEncodedToken(TokenType::STRONG));
    } else {
        ApplicationManager::applicationManager->SignOut();
        return false;
    }
    AppendParameter("nonce", accountConnectionNonce);
    AppendParameter("lastMsgNum", lastMessageSequenceNumber);
    SendNonSequencedEncryptedCommand("reconnectAccount");
    return true;
}

engine::Routine WorldNetworkManager::OnReconnectionFailed() {
    // A match goes on without the world server, and its end tries again.
    if (!CurrentMatch::Get())
        co_await SignOutWithMessage("WORLD_SERVER_RECONNECTION_FAILED");
}

} // namespace Kestrom
