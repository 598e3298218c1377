#pragma once

#include "link/net/NetworkManager.h"

namespace Kestrom {

/// The connection to the world server. The sign-in screen opens it, and it lasts until sign-out.
class WorldNetworkManager : public NetworkManager {
    Q_OBJECT

public:
    WorldNetworkManager();

    ServerType GetServerType() const override { return ServerType::WorldServer; }
    engine::Routine Connect() override;
    void HandleConnectionIssue() override;

    void InitialiseConnection(InstanceMode parMode, qint64 parNonce);
    void RefreshNonce(qint64 parNonce) { accountConnectionNonce = parNonce; }

    int worldPort;
    qint64 accountConnectionNonce = 0;

protected:
    void SendHeartbeat() override;
    bool SendReconnectionMessage() override;
    engine::Routine OnReconnectionFailed() override;
};

} // namespace Kestrom
