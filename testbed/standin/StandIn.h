#pragma once

#include "standin/Recording.h"
#include "standin/Settings.h"
#include "standin/store/Accounts.h"
#include "standin/wire/HttpServer.h"
#include "standin/wire/KeyPair.h"
#include "standin/wire/LineServer.h"

namespace standin {

class StandIn;

/// One field of the server's work. Its constructor adds its handlers; StandIn.cpp lists them all.
class Area {
public:
    explicit Area(StandIn& parServer) : server(parServer) {}
    virtual ~Area() = default;

    /// Sends this area's part of the account's data, before "$signInSuccess".
    virtual void OnSignIn(Connection&, Account&) {}
    /// The account's world connection has ended for good.
    virtual void OnSignOut(Account&) {}
    virtual void Tick(double) {}

protected:
    StandIn& server;
};

/// Stands in for the game's servers, on loopback only. It has no clock: time passes in `Tick`.
class StandIn {
public:
    using Handler = std::function<void(Connection&, Account&, const Command&)>;

    /// Throws a `std::runtime_error` when it cannot start.
    explicit StandIn(Settings parSettings);

    void Tick(double parSeconds);
    /// The keys and values that point a client here.
    QMap<QString, QString> ClientConfiguration() const;

    /// Handles a world command of signed-in players, and saves the accounts afterwards.
    void On(const QString& parName, Handler parHandler);
    /// Dropped when the account is not signed in.
    void SendTo(qint64 parAccountId, const QString& parLine);
    /// Changes a field of the account's record, and tells its client.
    void SetField(Account& parAccount, const QString& parName, const QString& parValue);

    template <class T>
    T& Get() const {
        for (const auto& locArea : areas)
            if (T* locFound = dynamic_cast<T*>(locArea.get()))
                return *locFound;
        throw std::logic_error("no such area");
    }

    Settings settings;
    const KeyPair keys;
    const CardTable cards;
    Accounts accounts;
    LineServer world;
    HttpServer http;
    std::vector<std::unique_ptr<Area>> areas;
    /// Only when the settings ask for one.
    std::unique_ptr<Recording> recording;
};

} // namespace standin
