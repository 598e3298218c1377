#pragma once

#include "data/Enums.h"
#include "engine/platform/PurchaseService.h"
#include "engine/scene/Behaviour.h"

#include <QQueue>

namespace Kestrom {

class MarketItem;

/// Stands between the market's catalogue and the platform's store: loads the catalogue, copies the store's prices
/// into it, starts real-money purchases and keeps each one pending at the store until the world server has answered.
class StoreManager : public engine::Behaviour, public engine::PurchaseListener {
    Q_OBJECT

public:
    enum class MarketColumn {
        ID_INDEX,
        REFERENCE_INDEX,
        DESCRIPTOR_INDEX,
        RARITY_INDEX,
        IS_VISIBLE_INDEX,
        TYPE_INDEX,
        IS_CONSUMABLE_INDEX,
        PAGE_POSITION_INDEX,
        SLIDER_POSITION_INDEX,
        PROMOTED_POSITION_INDEX,
        BEST_VALUE_INDEX,
        DISCOUNT_INDEX,
        DISCOUNT_MAX_DATE_INDEX,
        IS_PINK_CHEST_AVAILABLE_INDEX,
        PRICE_INDEX_OFFSET_INDEX,
    };
    using Success = std::function<void()>;
    using Failure = std::function<void(engine::InitializationFailureReason)>;

    static StoreManager& Get();
    /// The store's decimal amount in hundredths, halves to even: "4.995" gives 500 and "4.985" gives 498.
    static qint64 ToHundredths(const QString& parDecimal);
    /// A cell of the market table as an integer, or the default when it holds none.
    static int ReadIntWithDefault(const QString& parCell, int parDefaultValue);
    /// The reason's value name, as the log shows it.
    static QString ReasonName(engine::InitializationFailureReason parReason);
    /// "MARKET_TRANSACTION_" and the reason, as the prompts show it.
    static QString FailureKey(engine::InitializationFailureReason parReason);
    static QString FailureKey(engine::PurchaseFailureReason parReason);
    /// What a refusal says: the text of a key, else the server's own words, shown as they stand.
    static QString FailureText(const QString& parReason);

    void InitialiseMarket();
    bool IsInitialised() const { return storeController != nullptr; }
    void Initialise(Success parOnInitialisationSuccess, Failure parOnInitialisationFailed);
    void RefreshProduct(const QString& parMarketItemReference, Success parOnProductRefreshed,
                        Failure parOnProductRefreshFailed);
    void RefreshAllProducts(Success parOnProductsRefreshed, Failure parOnProductsRefreshFailed);
    /// Initialises the store, or refreshes its products when it already is, then calls back while `parOwner` lives.
    void LoadProducts(QObject* parOwner, Success parOnLoaded, Failure parOnFailed);
    void PurchaseProduct(const MarketItem& parMarketItem, const QString& parDisplayedPrice);
    /// Closes the oldest purchase handed to the server.
    void CompleteTransaction(bool parIsSuccess);
    int PendingTransactionCount() const { return pendingTransactionProducts.size(); }

    void OnInitialized() override;
    void OnInitializeFailed(engine::InitializationFailureReason parReason) override;
    engine::PurchaseProcessingResult ProcessPurchase(const engine::Product& parProduct) override;
    void OnPurchaseFailed(const engine::Product& parProduct, engine::PurchaseFailureReason parReason) override;

private:
    void RefreshLocalisedPrice(MarketItem& parMarketItem) const;
    void RefreshAllLocalisedPrices() const;

    /// The service once it is ready.
    engine::PurchaseService* storeController = nullptr;
    std::shared_ptr<engine::PurchaseService> service;
    QQueue<engine::Product> pendingTransactionProducts;
    QList<Success> onInitialisationSuccess;
    QList<Failure> onInitialisationFailed;
    bool isInitialising = false;
};

} // namespace Kestrom
