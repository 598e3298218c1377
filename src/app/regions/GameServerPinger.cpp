/*
 * Measures how fast the game servers of each region answer and keeps one average per region.
 * FetchGameServersIPs downloads a JSON list, resolves its hosts one by one and hands the regions
 * to PingGameServers, which repeats its rounds with a pause between them. Each round passes its
 * averages to Record, and PingsText turns the latest ones into a single line of text.
 */
#include "app/regions/GameServerPinger.h"

#include "app/Configuration.h"
#include "engine/http/Http.h"
#include "engine/platform/Platform.h"
#include "engine/time/FrameLoop.h"

#include <QHostInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <numeric>

namespace Kestrom {
namespace {

constexpr int CHECKS_PER_PING = 10;

void Warn(const QString& parText) {
    engine::Log::Warning("Game server regions JSON: " + parText);
}

/// Appends the host's first address, if it has one.
engine::Routine Resolve(QString parHost, QStringList& parAddresses) {
    // The optional has three states: empty while the lookup runs, a null address when the host was
    // not found, and a valid address. It is shared with the callback, so a late answer still has a
    // place to go if this routine has ended.
    const auto locFound = std::make_shared<std::optional<QHostAddress>>();
    // A host given as an IP address needs no lookup.
    if (const QHostAddress locLiteral(parHost); !locLiteral.isNull())
        *locFound = locLiteral;
    else
        QHostInfo::lookupHost(parHost, &engine::FrameLoop::Get(),
                              [locFound](const QHostInfo& parInfo) { *locFound = parInfo.addresses().value(0); });
    const engine::OutsideWait locWait;
    while (!locFound->has_value())
        co_await engine::NextFrame{};
    if (locFound->value().isNull())
        Warn("Could not resolve IP address of " + parHost);
    else
        parAddresses.append(locFound->value().toString());
}

/// Appends the reply time, if a reply comes.
engine::Routine PingOnce(QString parAddress, QList<int>& parTimes) {
    const std::unique_ptr<engine::Echo> locEcho = engine::ThisDevice().Ping(parAddress);
    // Looks for the reply ten times within the timeout, so a quick server does not cost the full
    // wait. With no echo object or no reply, nothing is appended.
    for (int locCheck = 0; locEcho && locCheck < CHECKS_PER_PING; ++locCheck) {
        co_await engine::Seconds{GameServerPinger::GAMESERVERS_PING_TIMEOUT / CHECKS_PER_PING};
        if (const std::optional<int> locTime = locEcho->RoundTrip()) {
            parTimes.append(*locTime);
            co_return;
        }
    }
}

} // namespace

engine::Routine GameServerPinger::FetchGameServersIPs() {
    engine::HttpRequest locRequest;
    locRequest.url = QUrl(Configuration::Current().Text("gameServersIpsJsonUrl"));
    if (locRequest.url.isEmpty())
        co_return;
    engine::HttpAnswer locAnswer;
    co_await engine::Http::Get().Send(locRequest, locAnswer);
    if (!locAnswer.error.isEmpty())
        co_return engine::Log::Info("WWW Error : " + locAnswer.error);
    const QJsonDocument locDocument = QJsonDocument::fromJson(locAnswer.body);
    if (!locDocument.isObject())
        co_return Warn("Bad format");

    QList<Region> locRegions;
    const QJsonArray locEntries = locDocument["regions"].toArray();
    for (const QJsonValue locEntry : locEntries) {
        // Upper case makes "eu" and "EU" the same name for the duplicate test below.
        Region locRegion{locEntry["region"].toString().toUpper()};
        const QJsonArray locServers = locEntry["servers"].toArray();
        if (locRegion.name.isEmpty() || locServers.isEmpty()) {
            Warn("bad format - ignoring it");
            continue;
        }
        for (const QJsonValue locServer : locServers)
            co_await Resolve(locServer.toString(), locRegion.addresses);
        // A region without a usable address is dropped before the duplicate test, so a later entry
        // of the same name can still take its place.
        if (locRegion.addresses.isEmpty())
            continue;
        // A faulty entry is only skipped, but a name that comes twice ends the whole fetch, and no
        // pinging starts.
        if (std::ranges::count(locRegions, locRegion.name, &Region::name) > 0)
            co_return Warn("Bad format");
        locRegions.append(locRegion);
    }
    StartRoutine(PingGameServers(locRegions));
}

// Runs on without end unless the list is empty, and owns its copy of the list because the fetch
// that started it is over by then. Addresses are pinged one after the other.
engine::Routine GameServerPinger::PingGameServers(QList<Region> parGameRegions) {
    while (!parGameRegions.isEmpty()) {
        for (const Region& locRegion : std::as_const(parGameRegions)) {
            QList<int> locTimes;
            for (const QString& locAddress : locRegion.addresses)
                co_await PingOnce(locAddress, locTimes);
            // The average is a whole number, rounded down: 40 and 45 give 42. The test for empty
            // prevents a division by zero, and a silent region keeps its last value.
            if (!locTimes.isEmpty())
                Record({locRegion.name, std::reduce(locTimes.begin(), locTimes.end()) / int(locTimes.size())});
        }
        co_await engine::Seconds{GAMESERVERS_PING_REFRESH};
    }
}

// Replaces a known region in place, so there is one entry per region and the order stays that of
// the first replies.
void GameServerPinger::Record(const Ping& parPing) {
    const auto locKnown = std::ranges::find(gameServerPings, parPing.region, &Ping::region);
    if (locKnown == gameServerPings.end())
        gameServerPings.append(parPing);
    else
        *locKnown = parPing;
}

// Gives for example "EU=42;US=110", and an empty text before the first reply.
QString GameServerPinger::PingsText() const {
    QStringList locEntries;
    for (const Ping& locPing : gameServerPings)
        locEntries.append(locPing.region + '=' + QString::number(locPing.milliseconds));
    return locEntries.join(';');
}

} // namespace Kestrom
