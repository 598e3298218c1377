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
    /// What a friend knows of the account: its public fields, its presence and its tournament.
    QMap<QString, QString> FriendFields(const Account& parAccount) const;
    /// Tells the account's friends a field of its own that they see too.
    void AnnounceField(const Account& parAccount, const QString& parName);
};

} // namespace standin
