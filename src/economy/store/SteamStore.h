#pragma once

#include "engine/platform/PurchaseService.h"

#include <QList>
#include <QObject>

namespace Kestrom {

/// What the Steam store module needs of the Steam client: its answer to a micro-transaction authorisation.
class SteamClient {
public:
    using Authorisation = std::function<void(quint32 parAppId, quint64 parOrderId, bool parIsAuthorised)>;

    virtual ~SteamClient() = default;
    /// One subscription at a time; a new one replaces the old.
    virtual void SubscribeMicroTxnAuthorizationResponse(Authorisation parOnAnswer) = 0;
    virtual void Unsubscribe() = 0;
};

/// A store over the Steam client. Purchases are authorised inside the Steam overlay, which answers later.
class SteamStoreImpl : public engine::PurchaseService {
public:
    explicit SteamStoreImpl(std::shared_ptr<SteamClient> parClient) : client(std::move(parClient)) {}
    ~SteamStoreImpl() override { UnregisterSteamCallbacks(); }

    void Initialize(const QList<engine::ProductDefinition>& parProducts,
                    engine::PurchaseListener* parListener) override;
    std::optional<engine::Product> FindProduct(const QString& parId) const override;
    QList<engine::Product> Products() const override { return products; }
    void InitiatePurchase(const QString& parProductId, const QString& parPayload) override;
    void ConfirmPendingPurchase(const QString& parProductId) override;
    void FetchAdditionalProducts(const QStringList& parIds, Done parOnDone, Failed parOnFailed) override;
    void UnregisterSteamCallbacks();
    int PendingCount() const { return int(pendingProducts.size()); }

private:
    bool RetrieveProducts(const QList<engine::ProductDefinition>& parProducts);
    void OnAuthorisation(quint32 parAppId, quint64 parOrderId, bool parIsAuthorised);

    std::shared_ptr<SteamClient> client;
    engine::PurchaseListener* storeCallback = nullptr;
    QList<engine::Product> products;
    QList<engine::Product> pendingProducts;
};

/// The purchase module that offers the Steam store under the name "SteamStore". The store manager configures the
/// platform's own store instead, so this module stays unselected.
class SteamPurchasingModuleImpl {
public:
    static constexpr auto STORE_NAME = "SteamStore";

    static SteamPurchasingModuleImpl& Instance(std::shared_ptr<SteamClient> parClient);
    SteamStoreImpl& GetStore() { return store; }

private:
    explicit SteamPurchasingModuleImpl(std::shared_ptr<SteamClient> parClient) : store(std::move(parClient)) {}

    SteamStoreImpl store;
};

} // namespace Kestrom
