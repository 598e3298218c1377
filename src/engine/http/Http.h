#pragma once

#include "engine/Service.h"
#include "engine/routine/Routine.h"

#include <QUrl>
#include <memory>

class QNetworkAccessManager;

namespace engine {

struct HttpRequest {
    using Pairs = QList<std::pair<QString, QString>>;

    QUrl url;
    Pairs headers;
    /// Posted URL-encoded, in order. Without fields the request is a GET.
    Pairs form;
    double timeLimit = 15;
};

struct HttpAnswer {
    /// Empty on success. It never quotes the address, which may hold a secret.
    QString error;
    /// Zero when no server answered.
    int status = 0;
    QByteArray body;
};

/// Certificates are verified, and no redirect leads to another host or away from HTTPS.
class Http : public Service<Http> {
public:
    Http();
    ~Http();

    /// `co_await` it, with both arguments named beforehand. Stopping the routine drops the request.
    Routine Send(const HttpRequest& parRequest, HttpAnswer& parAnswer);

private:
    std::unique_ptr<QNetworkAccessManager> network;
};

} // namespace engine
