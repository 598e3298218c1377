#pragma once

#include "standin/wire/Listener.h"

#include <QMap>

namespace standin {

/// Just enough HTTP for the client: one request to a socket, routed by the start of its path.
class HttpServer : public Listener {
public:
    struct Answer {
        int status;
        QByteArray body;
    };
    using Handler = std::function<Answer(const QString& parRestOfPath, const QByteArray& parBody)>;

    using Listener::Listener;

    void On(const QString& parPathStart, Handler parHandler) { handlers[parPathStart] = std::move(parHandler); }
    QString Address() const { return QString("http://127.0.0.1:%1").arg(Port()); }

private:
    void Accept(QTcpSocket& parSocket) override;
    Answer Route(const QString& parPath, const QByteArray& parBody) const;

    QMap<QString, Handler> handlers;
};

} // namespace standin
