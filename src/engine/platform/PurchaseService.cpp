/*
 * Keeps a product list in memory and plays the store for it, in two variants. The base class fills
 * the list in Initialize and answers lookups; the variants differ in whether prices are shown and
 * in what InitiatePurchase does. Results reach the game through the listener, during the call
 * itself, so a listener must be ready to be called before InitiatePurchase returns.
 */
#include "engine/platform/PurchaseService.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QMap>
#include <QSet>

namespace engine {
namespace {

/// The products as a store lists them, and the purchases that wait for their confirmation.
class ListingStore : public PurchaseService {
public:
    explicit ListingStore(bool parHasPrices) : hasPrices(parHasPrices) {}

    void Initialize(const QList<ProductDefinition>& parProducts, PurchaseListener* parListener) override {
        listener = parListener;
        for (const ProductDefinition& locDefinition : parProducts) {
            Product locProduct{.definition = locDefinition};
            // A negative price means the catalogue has none. 499 becomes "4.99" and 5 becomes
            // "0.05".
            if (hasPrices && locDefinition.catalogueUsdPrice >= 0)
                locProduct.metadata = {QString::number(locDefinition.catalogueUsdPrice / 100.0, 'f', 2), "USD"};
            // A repeated id replaces the earlier product.
            products.insert(locDefinition.id, locProduct);
        }
        // Comes last, so the listener can already look up every product.
        listener->OnInitialized();
    }

    std::optional<Product> FindProduct(const QString& parId) const override {
        const auto locFound = products.constFind(parId);
        return locFound == products.cend() ? std::nullopt : std::optional(*locFound);
    }

    QList<Product> Products() const override { return products.values(); }

    void ConfirmPendingPurchase(const QString& parProductId) override { pending.remove(parProductId); }

    // The list is complete after Initialize, so this reports success at once and never calls the
    // failure callback.
    void FetchAdditionalProducts(const QStringList&, Done parOnDone, Failed) override {
        if (parOnDone)
            parOnDone();
    }

protected:
    const bool hasPrices;
    PurchaseListener* listener = nullptr;
    QMap<QString, Product> products;
    // Ids whose purchase the listener left pending. Each blocks another purchase of the same
    // product until it is confirmed.
    QSet<QString> pending;
};

class DesktopStore : public ListingStore {
public:
    DesktopStore() : ListingStore(false) {}

    void InitiatePurchase(const QString& parProductId, const QString&) override {
        // Without a listener there is nobody to tell, so the request is dropped. An unknown id is
        // reported as a product that holds nothing but the id.
        if (listener)
            listener->OnPurchaseFailed(FindProduct(parProductId).value_or(Product{{parProductId}}),
                                       PurchaseFailureReason::PurchasingUnavailable);
    }
};

class SandboxStore : public ListingStore {
public:
    SandboxStore() : ListingStore(true) {}

    void InitiatePurchase(const QString& parProductId, const QString& parPayload) override {
        if (!listener)
            return;
        std::optional<Product> locProduct = FindProduct(parProductId);
        if (!locProduct)
            return listener->OnPurchaseFailed(Product{{parProductId}}, PurchaseFailureReason::ProductUnavailable);
        if (pending.contains(parProductId))
            return listener->OnPurchaseFailed(*locProduct, PurchaseFailureReason::ExistingPurchasePending);
        // Changes only the copy from FindProduct, so the listed product never carries a receipt or
        // a transaction id. The first purchase gets "sandbox-1".
        locProduct->transactionId = QString("sandbox-%1").arg(++transactionCount);
        const QJsonObject locReceipt{
            {"Store", "Sandbox"}, {"TransactionID", locProduct->transactionId}, {"Payload", parPayload}};
        locProduct->receipt = QString::fromUtf8(QJsonDocument(locReceipt).toJson(QJsonDocument::Compact));
        if (listener->ProcessPurchase(*locProduct) == PurchaseProcessingResult::Pending)
            pending.insert(parProductId);
    }

private:
    int transactionCount = 0;
};

} // namespace

std::shared_ptr<PurchaseService> MakeDesktopPurchases() {
    return std::make_shared<DesktopStore>();
}

std::shared_ptr<PurchaseService> MakeSandboxPurchases() {
    return std::make_shared<SandboxStore>();
}

} // namespace engine
