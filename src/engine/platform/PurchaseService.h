#pragma once

#include <QList>
#include <QString>
#include <functional>
#include <memory>
#include <optional>

// The platform's in-app purchases, as the game sees them. Everything, callbacks included, happens on the main thread.
namespace engine {

enum class ProductType { CONSUMABLE, NON_CONSUMABLE };
enum class InitializationFailureReason { PurchasingUnavailable, NoProductsAvailable, AppNotKnown };
enum class PurchaseFailureReason {
    PurchasingUnavailable,
    ExistingPurchasePending,
    ProductUnavailable,
    SignatureInvalid,
    UserCancelled,
    PaymentDeclined,
    DuplicateTransaction,
    Unknown,
};
enum class PurchaseProcessingResult { Complete, Pending };

struct ProductDefinition {
    QString id;
    ProductType type = ProductType::CONSUMABLE;
    /// What the catalogue asks, in hundredths of a dollar; a store with prices of its own ignores it.
    int catalogueUsdPrice = -1;
};

struct ProductMetadata {
    /// A decimal amount in the store's currency, such as "4.99"; empty while the store gives no price.
    QString localizedPrice;
    /// ISO 4217.
    QString isoCurrencyCode;
};

struct Product {
    ProductDefinition definition;
    ProductMetadata metadata;
    /// The store's proof of a purchase, a JSON object; empty for a product that is not being bought.
    QString receipt;
    QString transactionId;
};

/// Who hears about the store's state and its purchases.
class PurchaseListener {
public:
    virtual ~PurchaseListener() = default;
    virtual void OnInitialized() = 0;
    virtual void OnInitializeFailed(InitializationFailureReason parReason) = 0;
    /// Pending keeps the purchase at the store until `ConfirmPendingPurchase`; the store reports it again meanwhile.
    virtual PurchaseProcessingResult ProcessPurchase(const Product& parProduct) = 0;
    virtual void OnPurchaseFailed(const Product& parProduct, PurchaseFailureReason parReason) = 0;
};

class PurchaseService {
public:
    using Done = std::function<void()>;
    using Failed = std::function<void(InitializationFailureReason)>;

    virtual ~PurchaseService() = default;

    /// Answers through the listener, which must outlive the service's use.
    virtual void Initialize(const QList<ProductDefinition>& parProducts, PurchaseListener* parListener) = 0;
    /// Empty before initialisation and for an unknown id.
    virtual std::optional<Product> FindProduct(const QString& parId) const = 0;
    virtual QList<Product> Products() const = 0;
    virtual void InitiatePurchase(const QString& parProductId, const QString& parPayload) = 0;
    virtual void ConfirmPendingPurchase(const QString& parProductId) = 0;
    /// Asks the store again for the products of these ids.
    virtual void FetchAdditionalProducts(const QStringList& parIds, Done parOnDone, Failed parOnFailed) = 0;
};

/// A desktop has no store of its own: it is ready, knows the products without prices, and refuses every purchase.
std::shared_ptr<PurchaseService> MakeDesktopPurchases();
/// A store for trying purchases out: the catalogue's dollar prices, and every purchase completes with a receipt
/// that no real store would accept.
std::shared_ptr<PurchaseService> MakeSandboxPurchases();

} // namespace engine
