/*
 * Reads one HTTP request from a socket, picks a handler by path, writes its answer and closes the
 * connection; a path that no handler matches gets a 404 with an empty body.
 */
#include "standin/wire/HttpServer.h"

#include <QRegularExpression>
#include <QTcpSocket>
#include <QUrl>

namespace standin {

void HttpServer::Accept(QTcpSocket& parSocket) {
    connect(&parSocket, &QTcpSocket::readyRead, this, [this, &parSocket] {
        static const QRegularExpression LENGTH(R"((?i)\ncontent-length: *(\d+))");
        // Peeking leaves the bytes in the socket, so a partial request is looked at again from its
        // start on the next readyRead. With "Content-Length: 10" and 4 body bytes it returns and
        // waits; without that header the length counts as 0.
        const QByteArray locRequest = parSocket.peek(parSocket.bytesAvailable());
        const qsizetype locHeadSize = locRequest.indexOf("\r\n\r\n");
        const QString locHead = locRequest.left(locHeadSize);
        const QByteArray locBody = locRequest.mid(locHeadSize + 4);
        if (locHeadSize < 0 || locBody.size() < LENGTH.match(locHead).captured(1).toInt())
            return;
        parSocket.readAll();
        const Answer locAnswer = Route(QUrl(locHead.section(' ', 1, 1)).path(), locBody);
        parSocket.write("HTTP/1.1 " + QByteArray::number(locAnswer.status) + " -\r\nConnection: close\r\n" +
                        "Content-Length: " + QByteArray::number(locAnswer.body.size()) + "\r\n\r\n" + locAnswer.body);
        parSocket.disconnectFromHost();
    });
}

HttpServer::Answer HttpServer::Route(const QString& parPath, const QByteArray& parBody) const {
    // QMap iterates in key order and the first match wins: with "/a" and "/ab" registered, "/ab"
    // goes to "/a" with "b" as the rest.
    for (const auto& [locStart, locHandler] : handlers.asKeyValueRange())
        if (parPath.startsWith(locStart))
            return locHandler(parPath.mid(locStart.size()), parBody);
    return {404};
}

} // namespace standin
