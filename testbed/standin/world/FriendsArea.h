#pragma once

#include "standin/StandIn.h"

namespace standin {

/// An account's friends, and whether they are online.
class FriendsArea : public Area {
public:
    using Area::Area;

    void OnSignIn(Connection& parClient, Account& parAccount) override;
    void OnSignOut(Account& parAccount) override { Announce(parAccount, "OFFLINE"); }
    /// Tells the account's friends its `connectionStatus`.
    void Announce(const Account& parAccount, const QString& parStatus);
};

} // namespace standin
