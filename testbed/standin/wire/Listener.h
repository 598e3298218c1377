#pragma once

#include <QTcpServer>

namespace standin {

/// A port on loopback that can be closed and opened again, as a server goes down and comes back.
class Listener : public QObject {
public:
    /// Takes a free port when the wanted one is 0 or in use.
    explicit Listener(quint16 parWantedPort);

    quint16 Port() const { return port; }
    /// Drops every socket, as a failing network would. Clients may connect again.
    void CutAll();
    /// While unreachable, sockets are dropped and new ones refused.
    void SetReachable(bool parIsReachable);

protected:
    /// The socket deletes itself once it is disconnected.
    virtual void Accept(QTcpSocket& parSocket) = 0;

private:
    QTcpServer server;
    quint16 port;
};

} // namespace standin
