/*
 * Takes the player's seat at a match's game server and signs the player out if the server or the
 * start fails to come. ConnectAndSit connects, waits for the welcome, sends playerReady and leaves
 * the rest to AwaitTheStart, while AwaitTheName waits for serverIp to be set. Both waits check
 * once a frame, up to a deadline.
 */
#include "link/net/GameNetworkManager.h"

#include "engine/time/FrameLoop.h"
#include "link/net/CurrentMatch.h"

namespace Kestrom {

void GameNetworkManager::OnCreate() {
    NetworkManager::OnCreate();
    // A QPointer, so it becomes null by itself when this object is destroyed.
    current = this;
}

void GameNetworkManager::HandleConnectionIssue() {
    // Closed even when no reconnection follows: without a stream OnFrame returns early, so one
    // hang-up is not handled again every frame.
    StopListening();
    if (!IsHearingTheMatch())
        return;
    engine::SetActive(GetReconnectionPanel(), true);
    AttemptToReconnect();
}

// The parameters stay pending until a command takes them, so a send must follow directly.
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
    return true;
}

engine::Routine GameNetworkManager::ConnectAndSit(qint64 parGameId) {
    co_await Connect();
    co_await WaitForWelcome();
    // Connecting ends normally even after a timeout, so the outcome is read from the state.
    if (IsConnected() && isConnectionInitialised) {
        SendPlayerReady(parGameId);
        // Not awaited, so JoinGame finishes once the seat is requested, not when the match starts.
        StartRoutine(AwaitTheStart());
        co_return;
    }
    StopListening();
    StartRoutine(OnReconnectionFailed());
}

engine::Routine GameNetworkManager::AwaitTheStart() {
    const auto HasStarted = [] {
        const CurrentMatch* locMatch = CurrentMatch::Get();
        return locMatch && (locMatch->HasStartCome() || locMatch->IsStopped());
    };
    const double locDeadline = engine::FrameLoop::Get().RealTime() + ALLOWED_TIME_TO_START;
    while (!HasStarted() && IsConnected() && engine::FrameLoop::Get().RealTime() < locDeadline)
        co_await engine::NextFrame{};
    // A connection that dropped meanwhile is taken care of as any other.
    if (HasStarted() || !IsConnected())
        co_return;
    engine::Log::Warning("The game server took the seat but did not start the match");
    StopListening();
    co_await OnReconnectionFailed();
}

void GameNetworkManager::AwaitTheServer(std::function<bool()> parIsNamingDue) {
    StartRoutine(AwaitTheName(std::move(parIsNamingDue)));
}

engine::Routine GameNetworkManager::AwaitTheName(std::function<bool()> parIsNamingDue) {
    // Capturing by reference holds across suspensions, because parIsNamingDue was taken by value
    // and lives in the coroutine frame.
    const auto IsNamed = [&] {
        const CurrentMatch* locMatch = CurrentMatch::Get();
        return !serverIp.isEmpty() || parIsNamingDue() || (locMatch && locMatch->IsStopped());
    };
    const double locDeadline = engine::FrameLoop::Get().RealTime() + ALLOWED_TIME_TO_START;
    while (!IsNamed() && engine::FrameLoop::Get().RealTime() < locDeadline)
        co_await engine::NextFrame{};
    // The loop also ends at the deadline, so this tells the two cases apart.
    if (IsNamed())
        co_return;
    engine::Log::Warning("No game server was named for the match");
    co_await SignOutWithMessage("GAME_SERVER_CONNECTION_FAILED");
}

engine::Routine GameNetworkManager::OnReconnectionFailed() {
    // TreatLine stores only numbers above 0, so 0 is reported as a failed first connection and 17,
    // say, as a failed reconnection.
    return SignOutWithMessage(lastMessageSequenceNumber == 0 ? "GAME_SERVER_CONNECTION_FAILED"
                                                             : "GAME_SERVER_RECONNECTION_FAILED");
}

} // namespace Kestrom
