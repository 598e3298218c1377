#include "app/Configuration.h"
#include "data/localisation/Localise.h"
#include "engine/http/Http.h"
#include "link/net/account/AuthenticationManager.h"
#include "signin/welcome/ServerStatus.h"
#include "signin/welcome/WelcomeLayout.h"

#include <QJsonDocument>

namespace Kestrom {
namespace {

/// The lookup's answer goes into a command, whose parts and end it must not be able to forge.
QString AsParameter(const QJsonValue& parValue) {
    return parValue.toString().contains(QRegularExpression("[|\r\n]")) ? QString() : parValue.toString();
}

void ShowText(QQuickItem* parPanel, engine::Label& parLabel, const QString& parText) {
    parLabel.SetText(parText);
    engine::SetActive(parPanel, !parText.isEmpty());
}

} // namespace

engine::Routine WelcomeLayout::LookUpAddress() {
    const engine::HttpRequest locRequest{Configuration::Current().Text(IP_SERVER_URL),
                                         AuthenticationManager::HttpHeaders()};
    engine::HttpAnswer locAnswer;
    co_await engine::Http::Get().Send(locRequest, locAnswer);
    if (const QJsonDocument locJson = QJsonDocument::fromJson(locAnswer.body);
        locAnswer.error.isEmpty() && locJson.isObject()) {
        signInIp = AsParameter(locJson["ip"]);
        signInCountry = AsParameter(locJson["country"]);
    }
}

engine::Routine WelcomeLayout::LoadServerStatus() {
    const engine::HttpRequest locRequest{Configuration::Current().Text("serverStatusJsonUrl")};
    while (!locRequest.url.isEmpty()) {
        engine::HttpAnswer locAnswer;
        co_await engine::Http::Get().Send(locRequest, locAnswer);
        ServerStatus locStatus;
        if (locAnswer.error.isEmpty()) {
            locStatus = ServerStatus::Read(locAnswer.body);
        } else {
            engine::Log::Info("WWW Error : " + locAnswer.error);
            locStatus.notices = "<color=red>" + Localise("SERVER_CONNECTION_FAILED") + "</color>";
        }
        ShowText(serverStatusMessagePanel, *serverStatusText, locStatus.notices);
        ShowText(maintenaceStatusMessagePanel, *maintenaceStatusText, locStatus.maintenance);
        co_await engine::Seconds{SERVER_STATUS_REFRESH_SECONDS};
    }
}

} // namespace Kestrom
