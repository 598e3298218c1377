// The heartbeat, the watch for a silent server, and reconnection.
#include "app/ApplicationManager.h"
#include "engine/scene/Stage.h"
#include "engine/time/FrameLoop.h"
#include "link/net/CurrentMatch.h"
#include "link/net/NetworkManager.h"

namespace Kestrom {
namespace {

using engine::FrameLoop;

constexpr double RETRY_INTERVAL = 3;
constexpr double TIME_TO_READ_FAILURE = 3;

qint64 TicksAgo(double parSeconds) {
    return FrameLoop::Get().TickCount() - qRound64(parSeconds * 1000);
}

} // namespace

void NetworkManager::OnEnable() {
    WhileEnabled(engine::Subscribe(&engine::Stage::Get(), &engine::Stage::onFocusChanged, this,
                                   &NetworkManager::OnFocusChanged));
}

void NetworkManager::InitialiseConnection(InstanceMode parMode) {
    serverInstanceMode = parMode;
    isConnectionInitialised = true;
    activityCheck.Stop();
    if (parMode == InstanceMode::prod)
        activityCheck = StartRoutine(CheckActivity());
}

void NetworkManager::SendHeartbeat() {
    AppendParameter("s", lastMessageSequenceNumber);
    SendNonSequencedCommand("a");
}

engine::Routine NetworkManager::KeepAlive() {
    while (IsWritable()) {
        SendHeartbeat();
        co_await engine::Seconds{KEEP_ALIVE_TIMER};
    }
}

bool NetworkManager::IsSilentTooLong() const {
    return lastReceivedMessageTime < TicksAgo(MAX_CONNECTION_INACTIVITY_TIME);
}

engine::Routine NetworkManager::CheckActivity() {
    while (IsWritable()) {
        co_await engine::Seconds{CONNECTION_ACTIVITY_CHECK_PERIOD};
        if (IsSilentTooLong())
            HandleConnectionIssue();
    }
}

void NetworkManager::OnFocusChanged(bool parHasFocus) {
    if (!parHasFocus)
        return;
    if (!IsConnected())
        return HandleConnectionIssue();
    SendNonSequencedCommand("ping");
    // However long the application was away, the server has a moment to answer.
    lastReceivedMessageTime =
        std::max(lastReceivedMessageTime, TicksAgo(MAX_CONNECTION_INACTIVITY_TIME - MAX_PONG_DELAY));
}

bool NetworkManager::IsCurrentlyIngame() const {
    const CurrentMatch* locMatch = CurrentMatch::Get();
    return !serverIp.isEmpty() && locMatch && !locMatch->HasGameEnded() && locMatch->WorldGameId() > 0;
}

void NetworkManager::AttemptToReconnect() {
    if (IsReconnecting() || serverIp.isEmpty())
        return;
    heartbeat.Stop();
    reconnection = StartRoutine(Reconnect());
}

engine::Routine NetworkManager::WaitForWelcome() {
    const double locDeadline = FrameLoop::Get().Now() + ALLOWED_TIME_TO_INITIALIZE;
    while (IsConnected() && !isConnectionInitialised && FrameLoop::Get().Now() < locDeadline)
        co_await engine::NextFrame{};
}

engine::Routine NetworkManager::Reconnect() {
    const FrameLoop& locLoop = FrameLoop::Get();
    const double locDeadline = locLoop.Now() + ALLOWED_TIME_TO_RECONNECT;
    co_await engine::NextFrame{};
    for (;;) {
        while (!IsConnected() && locLoop.Now() < locDeadline) {
            co_await Connect();
            if (!IsConnected())
                co_await engine::Seconds{RETRY_INTERVAL};
        }
        co_await WaitForWelcome();
        // A stream that drops before its welcome is one more attempt lost to the network, and the issue that it
        // raised finds this routine running: only a server that stays mute on a live stream ends the attempts.
        if (isConnectionInitialised || IsWritable() || locLoop.Now() >= locDeadline)
            break;
        StopListening();
        co_await engine::Seconds{RETRY_INTERVAL};
    }

    bool locIsReconnected = false;
    if (IsConnected() && isConnectionInitialised)
        engine::Guard([&] { locIsReconnected = SendReconnectionMessage(); });
    if (locIsReconnected)
        co_return engine::SetActive(reconnectionPanel, false);
    // A stream that was never welcomed must not pass for a connection.
    StopListening();
    StartRoutine(OnReconnectionFailed());
}

engine::Routine NetworkManager::SignOutWithMessage(QString parMessageKey) {
    engine::SetActive(reconnectionPanel, false);
    emit onConnectionLost(parMessageKey);
    co_await engine::Seconds{TIME_TO_READ_FAILURE};
    ApplicationManager::applicationManager->SignOut();
}

} // namespace Kestrom
