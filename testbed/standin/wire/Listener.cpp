#include "standin/wire/Listener.h"

#include <QNetworkProxy>
#include <QTcpSocket>

#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <stdexcept>
#include <utility>

namespace standin {

Listener::Listener(quint16 parWantedPort) {
    server.setProxy(QNetworkProxy::NoProxy);
    if (!server.listen(QHostAddress::LocalHost, parWantedPort) && !server.listen(QHostAddress::LocalHost))
        throw std::runtime_error("cannot listen: " + server.errorString().toStdString());
    port = server.serverPort();
    connect(&server, &QTcpServer::newConnection, this, [this] {
        while (QTcpSocket* locSocket = server.nextPendingConnection()) {
            locSocket->setSocketOption(QAbstractSocket::LowDelayOption, 1);
            connect(locSocket, &QTcpSocket::disconnected, locSocket, &QObject::deleteLater);
            Accept(*locSocket);
        }
    });
}

void Listener::CutAll() {
    for (QTcpSocket* locSocket : server.findChildren<QTcpSocket*>())
        locSocket->abort();
}

namespace {

/// A socket on loopback bound to the port, not yet listening; -1 when the port cannot be had.
int BindPort(quint16 parPort) {
    const int locSocket = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (locSocket < 0)
        return -1;
    // The closed server's own connections may linger on the port; they must not keep it from us.
    const int locYes = 1;
    ::setsockopt(locSocket, SOL_SOCKET, SO_REUSEADDR, &locYes, sizeof locYes);
    sockaddr_in locAddress;
    std::memset(&locAddress, 0, sizeof locAddress);
    locAddress.sin_family = AF_INET;
    locAddress.sin_port = htons(parPort);
    locAddress.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    if (::bind(locSocket, reinterpret_cast<sockaddr*>(&locAddress), sizeof locAddress) != 0) {
        ::close(locSocket);
        return -1;
    }
    return locSocket;
}

} // namespace

Listener::~Listener() {
    if (heldPort >= 0)
        ::close(heldPort);
}

void Listener::SetReachable(bool parIsReachable) {
    if (!parIsReachable) {
        if (!server.isListening())
            return;
        server.close();
        CutAll();
        heldPort = BindPort(port);
        if (heldPort < 0)
            throw std::runtime_error("cannot hold the port: " + std::string(std::strerror(errno)));
        return;
    }
    if (server.isListening())
        return;
    // The held socket becomes the listening one, so the port is never free in between.
    const int locSocket = std::exchange(heldPort, -1);
    if (locSocket < 0 || ::listen(locSocket, SOMAXCONN) != 0 || !server.setSocketDescriptor(locSocket)) {
        if (locSocket >= 0)
            ::close(locSocket);
        throw std::runtime_error("cannot listen again: " + server.errorString().toStdString());
    }
}

} // namespace standin
