#pragma once

#include "standin/StandIn.h"

namespace standin {

/// The five HTTP endpoints: login token, address lookup, server status, region list and error reports.
class EndpointsArea : public Area {
public:
    explicit EndpointsArea(StandIn& parServer);

    /// By the client's configuration key.
    QMap<QString, QString> Addresses() const { return addresses; }

private:
    void Serve(const QString& parKey, const QString& parPath, HttpServer::Handler parHandler);
    HttpServer::Answer IssueToken(const QString& parNameAndDigest);

    QMap<QString, QString> addresses;
};

} // namespace standin
