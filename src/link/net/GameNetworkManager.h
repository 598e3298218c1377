#pragma once

#include "link/net/NetworkManager.h"

#include <functional>

namespace Kestrom {

/// The connection to the game server of one match. It lives in the in-game scene.
class GameNetworkManager : public NetworkManager {
    Q_OBJECT
    QML_ELEMENT

public:
    /// Null while the in-game scene is not loaded.
    static GameNetworkManager* Current() { return current; }

    ServerType GetServerType() const override { return ServerType::GameServer; }
    engine::Routine Connect() override { return Open(gameServerPort); }
    void HandleConnectionIssue() override;

    /// Connects and takes the player's seat. A server that does not answer in time, or that does not start the match
    /// in time once the seat is taken, leads to a sign-out.
    engine::Routine JoinGame(qint64 parGameId) { return StartRoutine(ConnectAndSit(parGameId)).Wait(); }
    void SendPlayerReady(qint64 parGameId);
    /// Until the world server names the game server of the match that the versus splash announces, which would
    /// otherwise hide the screens for good: after a while without one, the player is signed out. `parIsNamingDue`
    /// tells whether a naming has come and waits its turn.
    void AwaitTheServer(std::function<bool()> parIsNamingDue);

    /// For the game server to be named, and again for it to start the match once the seat is taken.
    static constexpr double ALLOWED_TIME_TO_START = 30;

    int gameServerPort = 0;
    qint64 secret = 0;
    qint64 accountId = 0;

protected:
    void OnCreate() override;
    bool SendReconnectionMessage() override;
    engine::Routine OnReconnectionFailed() override;

private:
    /// From the match's first line to the one that takes it down, which comes a while after its end.
    bool IsHearingTheMatch() const;
    engine::Routine ConnectAndSit(qint64 parGameId);
    /// Until the match starts; the versus splash would hide the screens for good behind a match that never does.
    engine::Routine AwaitTheStart();
    engine::Routine AwaitTheName(std::function<bool()> parIsNamingDue);
    void AppendSeat(qint64 parGameId);

    static inline QPointer<GameNetworkManager> current;
};

} // namespace Kestrom
