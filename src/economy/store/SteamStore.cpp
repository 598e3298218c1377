/*
 * Sells market items through the Steam client behind the engine's purchase interface. Initialize
 * keeps the listener, subscribes to authorisation answers and builds the product list from the
 * market room, then tells the listener whether the store is ready. An answer from Steam is matched
 * to the oldest entry in a pending list and passed on as a purchase or a failure. An entry leaves
 * that list when ConfirmPendingPurchase names its product.
 */
#include "economy/store/SteamStore.h"

#include "data/records/Account.h"
#include "data/records/MarketItem.h"
#include "data/rooms/DataRoomMarketItems.h"
#include "data/store/DataManager.h"
#include "engine/text/Convert.h"
#include "link/net/account/AuthenticationManager.h"

namespace Kestrom {

// The client counts only on the first call: the static module is built once, and a later call
// returns it and drops its argument.
SteamPurchasingModuleImpl& SteamPurchasingModuleImpl::Instance(std::shared_ptr<SteamClient> parClient) {
    static SteamPurchasingModuleImpl locModule(std::move(parClient));
    return locModule;
}

void SteamStoreImpl::Initialize(const QList<engine::ProductDefinition>& parProducts,
                                engine::PurchaseListener* parListener) {
    storeCallback = parListener;
    if (AuthenticationManager::IsInitialised())
        client->SubscribeMicroTxnAuthorizationResponse(
            [this](quint32 parAppId, quint64 parOrderId, bool parIsAuthorised) {
                OnAuthorisation(parAppId, parOrderId, parIsAuthorised);
            });
    if (RetrieveProducts(parProducts))
        storeCallback->OnInitialized();
    else
        storeCallback->OnInitializeFailed(engine::InitializationFailureReason::NoProductsAvailable);
}

// The subscribed lambda holds a bare this, so the destructor comes through here to end the
// subscription before the store is gone.
void SteamStoreImpl::UnregisterSteamCallbacks() {
    if (client)
        client->Unsubscribe();
}

bool SteamStoreImpl::RetrieveProducts(const QList<engine::ProductDefinition>& parProducts) {
    const auto* locMarket = DataManager::Get().GetRoom<DataRoomMarketItems>(DataManager::DATAROOM_NAME_ID_MARKET);
    const Account* locAccount = DataManager::Get().GetYouAccount();
    const MarketCurrency locCurrency = locAccount ? locAccount->marketCurrency : MarketCurrency::USD;
    QList<engine::Product> locProducts;
    for (const engine::ProductDefinition& locDefinition : parProducts) {
        const MarketItem* locItem = locMarket->GetMarketItemByReference(locDefinition.id);
        // One unknown reference fails the whole list. The member products is assigned only after
        // the loop, so a failed call leaves the earlier list as it was.
        if (!locItem) {
            engine::Log::Warning("Market item " + locDefinition.id + " not found - cannot initialise marketplace");
            return false;
        }
        const int locPrice = locItem->prices.value(locCurrency, -1);
        // Prices are whole hundredths: 499 becomes "4.99". QString::number writes a dot whatever
        // the locale, and StoreManager::ToHundredths splits the text at that dot.
        locProducts.append({locDefinition, {QString::number(locPrice / 100.0, 'f', 2), engine::EnumName(locCurrency)}});
    }
    products = locProducts;
    return true;
}

std::optional<engine::Product> SteamStoreImpl::FindProduct(const QString& parId) const {
    for (const engine::Product& locProduct : products)
        if (locProduct.definition.id == parId)
            return locProduct;
    return std::nullopt;
}

void SteamStoreImpl::InitiatePurchase(const QString& parProductId, const QString&) {
    // An id outside the list still gives a product that carries the id, so the listener can tell
    // which purchase failed.
    const engine::Product locProduct = FindProduct(parProductId).value_or(engine::Product{{parProductId}});
    pendingProducts.append(locProduct);
    // The overlay's answer comes through the authorisation callback; without a connection there is none.
    engine::Log::Info("No Steam connection");
    storeCallback->OnPurchaseFailed(locProduct, engine::PurchaseFailureReason::PurchasingUnavailable);
}

void SteamStoreImpl::ConfirmPendingPurchase(const QString& parProductId) {
    // Removes the first match alone, so two pending purchases of one product need two
    // confirmations.
    for (qsizetype locIndex = 0; locIndex < pendingProducts.size(); ++locIndex)
        if (pendingProducts[locIndex].definition.id == parProductId)
            return void(pendingProducts.removeAt(locIndex));
}

void SteamStoreImpl::FetchAdditionalProducts(const QStringList&, Done parOnDone, Failed) {
    if (parOnDone)
        parOnDone();
}

void SteamStoreImpl::OnAuthorisation(quint32 parAppId, quint64 parOrderId, bool parIsAuthorised) {
    if (pendingProducts.isEmpty() || !storeCallback)
        return engine::Log::Warning("A Steam authorisation came for no purchase");
    engine::Product locProduct = pendingProducts.first();
    if (!parIsAuthorised) {
        engine::Log::Info("The user cancelled the transaction.");
        return storeCallback->OnPurchaseFailed(locProduct, engine::PurchaseFailureReason::UserCancelled);
    }
    if (!AuthenticationManager::IsInitialised()) {
        engine::Log::Info("No Steam connection");
        return storeCallback->OnPurchaseFailed(locProduct, engine::PurchaseFailureReason::PurchasingUnavailable);
    }
    // The order id is the purchase's receipt: it goes to the server, never into the log.
    engine::Log::Info(QString("AppId : %1 - an order was authorised").arg(parAppId));
    // App 10 and order 77 give the receipt "10|77" and the transaction id "77". They are set on a
    // copy; the pending entry stays without them.
    locProduct.receipt = QString("%1|%2").arg(parAppId).arg(parOrderId);
    locProduct.transactionId = QString::number(parOrderId);
    storeCallback->ProcessPurchase(locProduct);
}

} // namespace Kestrom
