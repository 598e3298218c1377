#pragma once

#include "engine/scene/Behaviour.h"

namespace Kestrom {

/// Measures how far each region of game servers is, so that the world server can pick a near one.
class GameServerPinger : public engine::Behaviour {
    Q_OBJECT

public:
    static constexpr double GAMESERVERS_PING_REFRESH = 60;
    static constexpr double GAMESERVERS_PING_TIMEOUT = 1;

    /// "EU=42;US=120", in the order in which the regions first answered. Empty while none has.
    QString PingsText() const;

protected:
    void OnEnable() override { StartRoutine(FetchGameServersIPs()); }

private:
    struct Region {
        QString name;
        QStringList addresses;
    };
    struct Ping {
        QString region;
        int milliseconds;
    };

    engine::Routine FetchGameServersIPs();
    engine::Routine PingGameServers(QList<Region> parGameRegions);
    void Record(const Ping& parPing);

    QList<Ping> gameServerPings;
};

} // namespace Kestrom
