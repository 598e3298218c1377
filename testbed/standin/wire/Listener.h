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
    /// While unreachable, sockets are dropped and new ones refused. The port stays ours all the while, so that
    /// another program's socket cannot take it and keep the server from coming back.
    void SetReachable(bool parIsReachable);
    ~Listener() override;

protected:
    /// The socket deletes itself once it is disconnected.
    virtual void Accept(QTcpSocket& parSocket) = 0;

private:
    QTcpServer server;
    quint16 port;
    /// A socket bound to the port and not listening while the server is down: connections are refused, and the
    /// port is not handed to anyone else.
    int heldPort = -1;
};

} // namespace standin
