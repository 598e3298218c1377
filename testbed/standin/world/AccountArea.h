#pragma once

#include "standin/StandIn.h"

namespace standin {

/// The account's own data at sign-in, and the commands that turn a guest into a named account.
class AccountArea : public Area {
public:
    explicit AccountArea(StandIn& parServer);

    void OnSignIn(Connection& parClient, Account& parAccount) override;

private:
    void SetUserName(Connection& parClient, Account& parAccount, const Command& parCommand);
    void ChangePassword(Connection& parClient, Account& parAccount, const Command& parCommand);
    void RequestActivationCode(Connection& parClient, Account& parAccount, const Command& parCommand);
    void Register(Connection& parClient, const Command& parCommand);
    /// The key of the reason; empty when the name is free to take.
    QString RefusalOfName(const QString& parName);
};

} // namespace standin
