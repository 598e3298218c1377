#include "standin/wire/Listener.h"

#include <QNetworkProxy>
#include <QTcpSocket>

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

void Listener::SetReachable(bool parIsReachable) {
    if (!parIsReachable) {
        server.close();
        CutAll();
    } else if (!server.isListening() && !server.listen(QHostAddress::LocalHost, port)) {
        throw std::runtime_error("cannot listen again: " + server.errorString().toStdString());
    }
}

} // namespace standin
