#pragma once

#include "standin/StandIn.h"

#include <QRandomGenerator>

namespace standin {

/// The market's prices, purchases in coins, gems and sandbox money, coupons, and the opening of chests.
class ShopArea : public Area {
public:
    struct Offer {
        qint64 id;
        /// By the client's currency names: "COIN", "GEM", "USD"...
        QMap<QString, int> prices;
        int sliderPosition = -1;
        int promotedPosition = -1;
    };
    /// The coupons and the market item that each gives.
    static const QMap<QString, qint64> COUPONS;

    explicit ShopArea(StandIn& parServer);

    void OnSignIn(Connection& parClient, Account& parAccount) override;
    /// What the market asks for an item; -1 when it is not sold in that currency.
    int PriceOf(qint64 parItemId, const QString& parCurrency) const;
    int ChestCount(const Account& parAccount, const QString& parType) const;
    /// Changes the count and tells the client.
    void SetChestCount(Account& parAccount, const QString& parType, int parCount);
    /// Gives a cosmetic item and tells the client.
    void AddCosmetic(Account& parAccount, const QString& parType, qint64 parId);
    /// Sells one more item.
    void AddOffer(Offer parOffer) { offers.append(std::move(parOffer)); }

    /// Told of every item given, after the client has been told of the item itself.
    std::function<void(Account&, qint64 parItemId)> onGrant;

private:
    void Buy(Connection& parClient, Account& parAccount, const Command& parCommand);
    void BuyChests(Connection& parClient, Account& parAccount, const Command& parCommand);
    void ConfirmRealMoney(Connection& parClient, Account& parAccount, const Command& parCommand);
    void ActivateCoupon(Connection& parClient, Account& parAccount, const Command& parCommand);
    void ConfirmCoupon(Connection& parClient, Account& parAccount, const Command& parCommand);
    void OpenChest(Connection& parClient, Account& parAccount, const Command& parCommand);
    void RerollCard(Connection& parClient, Account& parAccount, const Command& parCommand);

    /// Gives the item and tells the client.
    void Grant(Account& parAccount, qint64 parItemId);
    bool Owns(const Account& parAccount, qint64 parItemId) const;
    void Spend(Account& parAccount, const QString& parCurrency, qint64 parAmount);
    qint64 RandomCard(const QString& parRarity = {});

    QList<Offer> offers;
    QRandomGenerator chance;
};

} // namespace standin
