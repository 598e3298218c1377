/*
 * Declares the area that owns the login queue: sign-in commands fill it and Tick empties it.
 */
#pragma once

#include "standin/StandIn.h"

namespace standin {

/// Sign-in, sign-up, the login queue and resuming.
class SignInArea : public Area {
public:
    explicit SignInArea(StandIn& parServer);

    void Tick(double parSeconds) override;

private:
    struct Waiting {
        // Null after admission or when the connection is destroyed; Tick then drops the entry.
        QPointer<Connection> client;
        Account* account;
        // Progress messages still to be sent before admission.
        int place;
        // Seconds; zero makes the first tick act at once.
        double untilNextPlace = 0;
    };

    void SignIn(Connection& parClient, const Command& parCommand);
    void SignUp(Connection& parClient, const Command& parCommand);
    void Reconnect(Connection& parClient, const Command& parCommand);
    Account* Identify(const Connection& parClient, const Command& parCommand);
    bool RefusesVersion(Connection& parClient, const Command& parCommand);
    void Admit(Connection& parClient, Account& parAccount);
    void TellSignOut(Account& parAccount);

    QList<Waiting> queue;
};

} // namespace standin
