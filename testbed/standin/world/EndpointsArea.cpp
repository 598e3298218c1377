/*
 * Registers the HTTP handlers that the client calls outside its game connection, and collects
 * their addresses under the client's configuration keys. Nearly all go through Serve, which
 * records the address and the handler together so that the two cannot differ. The constructor does
 * all the registering, so the addresses are complete once the area exists.
 */
#include "standin/world/EndpointsArea.h"

#include "standin/store/Files.h"

#include <QJsonDocument>

namespace standin {
namespace {

HttpServer::Answer Json(const QJsonObject& parObject) {
    return {200, QJsonDocument(parObject).toJson()};
}

} // namespace

EndpointsArea::EndpointsArea(StandIn& parServer) : Area(parServer) {
    // The login address is the bare server address, without the token path, so it is set here and
    // not through Serve.
    addresses["ssoUrl"] = server.http.Address();
    server.http.On("/v20170502/api/quorin/token/",
                   [this](const QString& parRest, auto) { return IssueToken(parRest); });
    Serve("ipServerUrl", "/ip", [](auto...) { return Json({{"ip", "127.0.0.1"}, {"country", "ZZ"}}); });
    // The messages are read from the settings at each request, so a later change to them shows in
    // the next answer.
    Serve("serverStatusJsonUrl", "/server_status.json", [this](auto...) {
        return Json({{"statusMessages", server.settings.statusMessages}});
    });
    Serve("gameServersIpsJsonUrl", "/gameserver_ips.json", [](auto...) {
        const QJsonObject locRegion{{"region", "local"}, {"servers", QJsonArray{"127.0.0.1"}}};
        return Json({{"regions", QJsonArray{locRegion}}});
    });
    for (const char* locLink : {"communityChatUrl", "accountServiceUrl", "supportUrl", "newsUrl", "guideUrl",
                                "recruitFriendUrl", "warEffortUrl"})
        Serve(locLink, "/web", [](auto...) { return HttpServer::Answer{200, "The stand-in has no web pages."}; });
    Serve("errorServerUrl", "/report/ErrorReport.php", [this](auto, const QByteArray& parForm) {
        // Appends by reading the whole file and writing it back with the new report and a line
        // break.
        const QString locFile = server.settings.folder + "/error-reports.txt";
        WriteFile(locFile, ReadFile(locFile) + parForm + '\n');
        return HttpServer::Answer{200};
    });
}

void EndpointsArea::Serve(const QString& parKey, const QString& parPath, HttpServer::Handler parHandler) {
    addresses[parKey] = server.http.Address() + parPath;
    server.http.On(parPath, std::move(parHandler));
}

// The name ends at the first slash and all the rest is the digest, so "ann/ab/c" gives "ann" and
// "ab/c". An unknown name and a wrong digest both answer 403.
HttpServer::Answer EndpointsArea::IssueToken(const QString& parNameAndDigest) {
    const Account* locAccount = server.accounts.FindByName(parNameAndDigest.section('/', 0, 0));
    if (!locAccount || !server.accounts.IsPassword(*locAccount, parNameAndDigest.section('/', 1)))
        return {403};
    return {200, server.accounts.TokenFor(*locAccount).toUtf8()};
}

} // namespace standin
