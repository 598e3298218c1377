#pragma once

#include "standin/StandIn.h"

namespace standin {

/// The reward of each new level: a choice of cards, or coins once no card of the offer's rarity is left to give.
class ProgressArea : public Area {
public:
    /// The rarity of every offer.
    static constexpr auto OFFER_RARITY = "EPIC";
    static constexpr int CARDS_OFFERED = 3;
    static constexpr int COINS_INSTEAD = 500;
    static constexpr int FIRST_REWARDED_LEVEL = 5;

    explicit ProgressArea(StandIn& parServer);

    void OnSignIn(Connection& parClient, Account& parAccount) override;
    /// Offers the reward of each level after the old one up to the new one.
    void OfferLevels(Account& parAccount, int parOldLevel, int parNewLevel);

private:
    void Offer(Account& parAccount, int parLevel);
    void Claim(Account& parAccount, const Command& parCommand);
    static QString OfferLine(const QJsonObject& parOffer);
};

} // namespace standin
