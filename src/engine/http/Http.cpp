/*
 * Sends a request as a coroutine that looks at the reply once a frame until it is finished, late
 * or too large. The outcome goes into the caller's `HttpAnswer`, which must outlive the routine,
 * as must the request.
 */
#include "engine/http/Http.h"

#include "engine/text/Convert.h"
#include "engine/time/FrameLoop.h"

#include <QNetworkAccessManager>
#include <QNetworkReply>

namespace engine {
namespace {

// 4 MiB. An unfinished reply that has this much waiting to be read is given up.
constexpr qint64 LARGEST_ANSWER = 4 << 20;

QNetworkReply* Start(QNetworkAccessManager& parNetwork, const HttpRequest& parRequest) {
    QNetworkRequest locRequest(parRequest.url);
    locRequest.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::SameOriginRedirectPolicy);
    for (const auto& [locName, locValue] : parRequest.headers)
        locRequest.setRawHeader(locName.toUtf8(), locValue.toUtf8());
    if (parRequest.form.isEmpty())
        return parNetwork.get(locRequest);

    QByteArrayList locFields;
    // Names and values are encoded before they are joined, so an `&` or `=` inside a value cannot
    // split a field.
    for (const auto& [locName, locValue] : parRequest.form)
        locFields.append(QUrl::toPercentEncoding(locName) + '=' + QUrl::toPercentEncoding(locValue));
    locRequest.setHeader(QNetworkRequest::ContentTypeHeader, "application/x-www-form-urlencoded");
    return parNetwork.post(locRequest, locFields.join('&'));
}

} // namespace

Http::Http() = default;
Http::~Http() = default;

Routine Http::Send(const HttpRequest& parRequest, HttpAnswer& parAnswer) {
    parAnswer = {};
    if (parRequest.url.scheme() != "http" && parRequest.url.scheme() != "https") {
        parAnswer.error = "Not an HTTP address";
        co_return;
    }
    if (!network)
        network = std::make_unique<QNetworkAccessManager>();

    const OutsideWait locWait;
    // Owned by the coroutine's frame, so every way out, including the destruction of a stopped
    // routine, deletes the reply.
    const std::unique_ptr<QNetworkReply> locReply(Start(*network, parRequest));
    const double locDeadline = FrameLoop::Get().RealTime() + parRequest.timeLimit;
    while (!locReply->isFinished() && FrameLoop::Get().RealTime() < locDeadline &&
           locReply->bytesAvailable() < LARGEST_ANSWER)
        co_await NextFrame{};

    if (!locReply->isFinished()) {
        parAnswer.error = "No complete answer";
        co_return;
    }
    parAnswer.status = locReply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    parAnswer.body = locReply->isOpen() ? locReply->readAll() : QByteArray();
    // A 404 keeps its status and body and gets the error "HTTP 404". A failure without such a
    // status, as when the connection is refused, is named by Qt's error code.
    if (locReply->error() != QNetworkReply::NoError)
        parAnswer.error =
            parAnswer.status >= 400 ? QString("HTTP %1").arg(parAnswer.status) : EnumName(locReply->error());
}

} // namespace engine
