#pragma once

#include "standin/StandIn.h"

namespace standin {

/// The cosmetic items that every account starts with, and the commands that pick the avatar, card back, orb and well.
class ProfileArea : public Area {
public:
    explicit ProfileArea(StandIn& parServer);

    void OnSignIn(Connection& parClient, Account& parAccount) override;
    bool Owns(const Account& parAccount, const QString& parType, qint64 parId) const;

private:
    void Pick(Account& parAccount, const QString& parType, const QString& parField, qint64 parId);
};

} // namespace standin
