#pragma once

#include "standin/wire/Connection.h"
#include "standin/wire/Listener.h"

#include <QRandomGenerator>

namespace standin {

/// Speaks the line protocol on one port: welcomes each client, keeps it alive and hands its commands on by name.
class LineServer : public Listener {
public:
    /// `parSource` is "WorldServer" or "GameServer".
    LineServer(QString parSource, const KeyPair& parKeys, quint16 parWantedPort = 0)
        : Listener(parWantedPort), source(std::move(parSource)), keys(parKeys) {}

    /// A later handler replaces an earlier one. A command without a handler is dropped.
    void On(const QString& parName, Connection::Receiver parHandler) { handlers[parName] = std::move(parHandler); }
    /// The account's connection, online or waiting to be resumed; null when it has none.
    Connection* Find(qint64 parAccountId) const;
    void Tick(double parSeconds);
    /// Cuts each online connection inside the next line that it carries, either way, at a random byte.
    void CutWithinNextLines(QRandomGenerator& parRandom);

    /// Sees every command before its handler does.
    Connection::Receiver onCommand;
    /// Sees every line that a client is sent, in the order they go out, without its number.
    std::function<void(const Connection&, const QString&)> onWrite;
    /// Each is told just before a connection that has ended is deleted.
    QList<std::function<void(Connection&)>> onEnded;

private:
    void Accept(QTcpSocket& parSocket) override;
    void Dispatch(Connection& parConnection, const Command& parCommand);

    QString source;
    const KeyPair& keys;
    QMap<QString, Connection::Receiver> handlers;
    std::list<Connection> connections;
};

} // namespace standin
