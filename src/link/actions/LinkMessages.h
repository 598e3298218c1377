#pragma once

#include "link/actions/ServerAction.h"
#include "link/net/NetworkManager.h"

// The messages that set a connection up and keep it going.
namespace Kestrom {

class MessageTable;
void RegisterLinkMessages(MessageTable& parTable);

/// Opens every connection. It initialises the one that `source` names, wherever it arrived.
class Welcome : public ServerAction {
    Q_OBJECT
    FIELD(QString, source);
    FIELD(Kestrom::NetworkManager::InstanceMode, instanceMode);
    FIELD(qint64, nonce);

protected:
    void Initialize() override;
    engine::Routine ConcreteRun() override;

private:
    ServerType serverType = ServerType::WorldServer;
};

class RefreshNonce : public ServerAction {
    Q_OBJECT
    FIELD(qint64, n);

protected:
    engine::Routine ConcreteRun() override;
};

/// Acknowledges the commands numbered up to `s`.
class KeepAlive : public ServerAction {
    Q_OBJECT
    FIELD(qint64, s);

protected:
    engine::Routine ConcreteRun() override;
};

/// The server has the commands numbered up to `lastSeqNum`, and wants the others again.
class ReconnectionSuccessful : public ServerAction {
    Q_OBJECT
    FIELD(qint64, lastSeqNum);

protected:
    engine::Routine ConcreteRun() override;
};

class ReconnectionNotAllowed : public ServerAction {
    Q_OBJECT

protected:
    engine::Routine ConcreteRun() override;
};

} // namespace Kestrom
