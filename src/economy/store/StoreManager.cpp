/*
 * Links the market catalogue, the platform's purchase service and the world server.
 * InitialiseMarket fills the market room from a table with prices unset; Initialise offers the
 * visible, priced items to the service, whose answer comes back through OnInitialized or
 * OnInitializeFailed and releases the queued callbacks. A purchase runs from PurchaseProduct to
 * the service, back into ProcessPurchase, on to the server, and ends in CompleteTransaction. That
 * last step is told only success or refusal, so the queue of pending products relies on answers
 * coming in the order of the requests. Refreshing and buying need storeController, which is null
 * until the service is ready.
 */
#include "economy/store/StoreManager.h"

#include "app/ApplicationManager.h"
#include "data/ResourceManager.h"
#include "data/Utils.h"
#include "data/localisation/LocalisationManager.h"
#include "data/localisation/Localise.h"
#include "data/records/Account.h"
#include "data/records/MarketItem.h"
#include "data/rooms/DataRoomMarketItems.h"
#include "data/store/DataManager.h"
#include "economy/cosmetics/CosmeticItemManager.h"
#include "economy/market/GemPurchasePanelLayout.h"
#include "economy/market/MarketLayout.h"
#include "economy/market/PurchaseLayout.h"
#include "engine/platform/Platform.h"
#include "engine/resources/Resources.h"
#include "engine/text/Convert.h"
#include "engine/text/Markup.h"
#include "link/net/WorldNetworkManager.h"
#include "signin/EventTrackingManager.h"
#include "ui/GuiManager.h"

#include <QJsonDocument>
#include <QJsonObject>

namespace Kestrom {
namespace {

using Column = StoreManager::MarketColumn;
using engine::InitializationFailureReason;
using engine::PurchaseFailureReason;

QString Cell(const QStringList& parCells, Column parColumn) {
    // A row too short for the column gives an empty cell, since value() returns a default string
    // past the end.
    return parCells.value(int(parColumn));
}

DataRoomMarketItems* Market() {
    return DataManager::Get().GetRoom<DataRoomMarketItems>(DataManager::DATAROOM_NAME_ID_MARKET);
}

DataRoomMarketItems* OwnedItems() {
    return DataManager::Get().GetRoom<DataRoomMarketItems>(DataManager::DATAROOM_NAME_ID_OWNED_MARKET_ITEMS);
}

QString ProductId(const QString& parReference) {
    // Products are registered at the store under the lower-case reference, so lookups and
    // purchases there must use the same form to match.
    return parReference.toLower();
}

QString PurchaseReasonName(PurchaseFailureReason parReason) {
    static const QMap<PurchaseFailureReason, QString> NAMES{
        {PurchaseFailureReason::PurchasingUnavailable, "PurchasingUnavailable"},
        {PurchaseFailureReason::ExistingPurchasePending, "ExistingPurchasePending"},
        {PurchaseFailureReason::ProductUnavailable, "ProductUnavailable"},
        {PurchaseFailureReason::SignatureInvalid, "SignatureInvalid"},
        {PurchaseFailureReason::UserCancelled, "UserCancelled"},
        {PurchaseFailureReason::PaymentDeclined, "PaymentDeclined"},
        {PurchaseFailureReason::DuplicateTransaction, "DuplicateTransaction"},
    };
    return NAMES.value(parReason, "Unknown");
}

/// The purchase windows that were ever opened; one that never was waits for no purchase.
GemPurchasePanelLayout* MadeGemWindow() {
    return engine::GetComponent<GemPurchasePanelLayout>(GuiManager::Get().gemPurchasePanelLayout.Made());
}

PurchaseLayout* MadePurchaseWindow() {
    return engine::GetComponent<PurchaseLayout>(GuiManager::Get().purchaseLayout.Made());
}

/// Whichever purchase window is open hears of the failure.
void PassFailure(const QString& parReason) {
    if (GemPurchasePanelLayout* locGems = MadeGemWindow(); locGems && locGems->IsShown())
        return locGems->OnTransactionFailed(parReason);
    // The gem window comes first when it is shown; otherwise the purchase window is told, without
    // a check that it is shown.
    if (PurchaseLayout* locDialog = MadePurchaseWindow())
        locDialog->OnTransactionFailed(parReason);
}

} // namespace

QString StoreManager::ReasonName(InitializationFailureReason parReason) {
    switch (parReason) {
    case InitializationFailureReason::PurchasingUnavailable:
        return "PurchasingUnavailable";
    case InitializationFailureReason::NoProductsAvailable:
        return "NoProductsAvailable";
    case InitializationFailureReason::AppNotKnown:
        break;
    }
    return "AppNotKnown";
}

StoreManager& StoreManager::Get() {
    return engine::Require(ApplicationManager::storeManager, QStringLiteral("store manager"));
}

int StoreManager::ReadIntWithDefault(const QString& parCell, int parDefaultValue) {
    return engine::TryParse<int>(parCell).value_or(parDefaultValue);
}

qint64 StoreManager::ToHundredths(const QString& parDecimal) {
    const QString locText = parDecimal.trimmed();
    const bool locIsNegative = locText.startsWith('-');
    // The sign is set aside so that rounding works on the magnitude: "-4.995" gives -500.
    const QString locDigits = locIsNegative ? locText.mid(1) : locText;
    const QString locWhole = locDigits.section('.', 0, 0);
    // Padding makes "4.5" count as 50 hundredths and "4" as 00, so left(2) below has two digits to
    // read.
    const QString locFraction = locDigits.section('.', 1).leftJustified(2, '0');
    qint64 locHundredths =
        engine::Parse<qint64>(locWhole.isEmpty() ? "0" : locWhole) * 100 + engine::Parse<qint64>(locFraction.left(2));
    // What is below a hundredth decides the rounding: above half up, below down, exactly half to the even side.
    const QString locRest = locFraction.mid(2);
    if (!locRest.isEmpty()) {
        const int locFirst = locRest[0].digitValue();
        const bool locIsAboveHalf =
            locFirst > 5 || (locFirst == 5 && locRest.mid(1).contains(QRegularExpression("[1-9]")));
        // "4.985" leaves 498 and the rest "5": exactly half on an even count, so it stays.
        // "4.9851" has a non-zero digit behind the 5, is above half and gives 499.
        if (locIsAboveHalf || (locFirst == 5 && !locIsAboveHalf && locHundredths % 2 == 1))
            ++locHundredths;
    }
    return locIsNegative ? -locHundredths : locHundredths;
}

QString StoreManager::FailureKey(InitializationFailureReason parReason) {
    return "MARKET_TRANSACTION_" + Utils::ToMacroCase(ReasonName(parReason));
}

QString StoreManager::FailureKey(PurchaseFailureReason parReason) {
    return "MARKET_TRANSACTION_" + Utils::ToMacroCase(PurchaseReasonName(parReason));
}

QString StoreManager::FailureText(const QString& parReason) {
    // A reason that is no known key is shown as it came, so its markup characters are escaped to
    // appear as plain characters.
    return LocalisationManager::HasDefaultValue(parReason) ? Localise(parReason) : engine::markup::Escape(parReason);
}

void StoreManager::InitialiseMarket() {
    const auto locText = engine::Resources::Get().LoadText("market");
    QStringList locLines = engine::Require(locText, "table market").split('\n', Qt::SkipEmptyParts);
    if (!locLines.isEmpty())
        locLines.removeFirst();
    DataManager& locStore = DataManager::Get();
    for (const QString& locLine : std::as_const(locLines)) {
        // With CRLF line ends a carriage return would stick to the last cell and break exact
        // comparisons such as the one with "TRUE".
        const QStringList locCells = QString(locLine).remove('\r').split(';');
        if (Cell(locCells, Column::ID_INDEX).isEmpty())
            continue;
        // A row that cannot be read costs only itself.
        engine::Guard([&] {
            auto& locItem = *locStore.DataNew<MarketItem>(engine::Parse<int>(Cell(locCells, Column::ID_INDEX)));
            locItem.itemType = engine::Parse<MarketItemType>(Cell(locCells, Column::TYPE_INDEX));
            locItem.reference = Cell(locCells, Column::REFERENCE_INDEX);
            locItem.itemDescriptor = Cell(locCells, Column::DESCRIPTOR_INDEX);
            // The fallback needs the type and the reference, so both are read first. For a
            // cosmetic item with id 7 the descriptor is the type's name followed by "|7".
            if (locItem.itemDescriptor.trimmed().isEmpty()) {
                const CosmeticItemData& locCosmetic =
                    engine::Require(CosmeticItemManager::Get().GetCosmeticItemDataByReference(locItem.reference),
                                    "cosmetic item " + locItem.reference);
                locItem.itemDescriptor = engine::EnumName(locItem.itemType) + "|" + QString::number(locCosmetic.id);
            }
            locItem.isVisible = Cell(locCells, Column::IS_VISIBLE_INDEX) == "TRUE";
            locItem.isConsumable = Cell(locCells, Column::IS_CONSUMABLE_INDEX) == "TRUE";
            locItem.pagePosition = ReadIntWithDefault(Cell(locCells, Column::PAGE_POSITION_INDEX), -1);
            locItem.sliderPosition = -1;
            locItem.promotedPosition = -1;
            // -1 marks a price that is not set, for every currency up to and including NONE.
            // Initialise leaves an item out until a USD price of 0 or more is filled in.
            for (int locCurrency = 0; locCurrency <= int(MarketCurrency::NONE); ++locCurrency)
                locItem.prices.insert(MarketCurrency(locCurrency), -1);
            // Added last, so a row that fails above is not put into the market room.
            Market()->AddData(&locItem, 1);
        });
    }
}

// When the store is ready, success is called at once and the failure callback is dropped. While an
// attempt is under way, the callbacks are queued and that attempt answers them. Otherwise this
// call starts an attempt.
void StoreManager::Initialise(Success parOnInitialisationSuccess, Failure parOnInitialisationFailed) {
    if (IsInitialised()) {
        if (parOnInitialisationSuccess)
            parOnInitialisationSuccess();
        return;
    }
    if (parOnInitialisationSuccess)
        onInitialisationSuccess.append(std::move(parOnInitialisationSuccess));
    if (parOnInitialisationFailed)
        onInitialisationFailed.append(std::move(parOnInitialisationFailed));
    if (isInitialising)
        return;
    // Set before the service is called, because a service may answer inside Initialize, as
    // SteamStoreImpl does. Set afterwards, it would overwrite the reset made by the answer, and
    // later calls after a failure would only queue.
    isInitialising = true;
    QList<engine::ProductDefinition> locProducts;
    for (const MarketItem* locItem : Market()->GetDatas())
        if (const int locUsd = locItem->prices.value(MarketCurrency::USD, -1); locItem->isVisible && locUsd >= 0)
            locProducts.append(
                {ProductId(locItem->reference),
                 locItem->isConsumable ? engine::ProductType::CONSUMABLE : engine::ProductType::NON_CONSUMABLE,
                 locUsd});
    service = engine::Platform::Get().purchases;
    engine::Require(service.get(), "purchase service").Initialize(locProducts, this);
}

void StoreManager::OnInitialized() {
    isInitialising = false;
    // The price refresh below reads storeController, and the callbacks run last so that they find
    // the store ready and the prices copied. The member service keeps this raw pointer valid.
    storeController = service.get();
    RefreshAllLocalisedPrices();
    const QList<Success> locCallbacks = std::exchange(onInitialisationSuccess, {});
    onInitialisationFailed.clear();
    for (const Success& locCallback : locCallbacks)
        engine::Guard(locCallback);
}

void StoreManager::OnInitializeFailed(InitializationFailureReason parReason) {
    isInitialising = false;
    // The flag is already cleared and both lists are emptied before the callbacks run, so a
    // callback may call Initialise again: its request starts a fresh attempt and is not lost to
    // the clear().
    const QList<Failure> locCallbacks = std::exchange(onInitialisationFailed, {});
    onInitialisationSuccess.clear();
    for (const Failure& locCallback : locCallbacks)
        engine::Guard([&] { locCallback(parReason); });
}

void StoreManager::RefreshLocalisedPrice(MarketItem& parMarketItem) const {
    const std::optional<engine::Product> locProduct = storeController->FindProduct(ProductId(parMarketItem.reference));
    // Without a product or a price text the item keeps the price it had.
    if (!locProduct || locProduct->metadata.localizedPrice.isEmpty())
        return;
    QString locSymbol = locProduct->metadata.isoCurrencyCode;
    // A currency code that is not a MarketCurrency, or has no symbol in the table, is shown as the
    // code itself.
    if (const auto locCurrency = engine::TryParse<MarketCurrency>(locSymbol))
        locSymbol = MarketLayout::currencySymbols.value(*locCurrency, locSymbol);
    parMarketItem.SetEffectiveStorePrice(int(ToHundredths(locProduct->metadata.localizedPrice)), locSymbol);
}

void StoreManager::RefreshAllLocalisedPrices() const {
    for (MarketItem* locItem : Market()->GetDatas())
        RefreshLocalisedPrice(*locItem);
}

void StoreManager::RefreshProduct(const QString& parMarketItemReference, Success parOnProductRefreshed,
                                  Failure parOnProductRefreshFailed) {
    engine::Require(storeController, "ready store");
    const QString locId = ProductId(parMarketItemReference);
    // For a product the store does not list nothing is fetched; this counts as success and leaves
    // the item unchanged.
    if (!storeController->FindProduct(locId)) {
        if (parOnProductRefreshed)
            parOnProductRefreshed();
        return;
    }
    storeController->FetchAdditionalProducts(
        {locId},
        [this, locId, parOnProductRefreshed] {
            if (MarketItem* locItem = Market()->GetMarketItemByReference(locId))
                RefreshLocalisedPrice(*locItem);
            if (parOnProductRefreshed)
                parOnProductRefreshed();
        },
        parOnProductRefreshFailed);
}

void StoreManager::RefreshAllProducts(Success parOnProductsRefreshed, Failure parOnProductsRefreshFailed) {
    engine::Require(storeController, "ready store");
    QStringList locIds;
    for (const engine::Product& locProduct : storeController->Products())
        locIds.append(locProduct.definition.id);
    storeController->FetchAdditionalProducts(
        locIds,
        [this, parOnProductsRefreshed] {
            RefreshAllLocalisedPrices();
            if (parOnProductsRefreshed)
                parOnProductsRefreshed();
        },
        parOnProductsRefreshFailed);
}

// The payload joins the id and the shown price: item 12 at "4.99" gives "12|4.99". No outcome is
// returned here; the service reports it to ProcessPurchase or OnPurchaseFailed.
void StoreManager::PurchaseProduct(const MarketItem& parMarketItem, const QString& parDisplayedPrice) {
    engine::Require(storeController, "ready store")
        .InitiatePurchase(ProductId(parMarketItem.reference),
                          QString::number(parMarketItem.id) + "|" + parDisplayedPrice);
}

engine::PurchaseProcessingResult StoreManager::ProcessPurchase(const engine::Product& parProduct) {
    const MarketItem* locItem = Market()->GetMarketItemByReference(parProduct.definition.id);
    if (!locItem) {
        engine::Log::Warning("A purchase of an unknown product: " + parProduct.definition.id);
        return engine::PurchaseProcessingResult::Pending;
    }
    // An owned item returns before the queue is touched. Queued without a request to the server,
    // it would take the answer meant for the next purchase.
    if (OwnedItems()->Contains(locItem->id))
        return engine::PurchaseProcessingResult::Complete;

    pendingTransactionProducts.enqueue(parProduct);
    // Only the Payload member of the JSON receipt is sent. Text that is not a JSON object gives an
    // empty object here, not an exception, and the payload is then empty.
    const QJsonObject locReceipt = QJsonDocument::fromJson(parProduct.receipt.toUtf8()).object();
    WorldNetworkManager& locWorld = *ApplicationManager::worldNetworkManager;
    locWorld.AppendParameter("accountId", engine::Require(DataManager::Get().GetYouAccount(), "account").id);
    locWorld.AppendParameter("cost", ToHundredths(parProduct.metadata.localizedPrice));
    locWorld.AppendParameter("currency", parProduct.metadata.isoCurrencyCode);
    locWorld.AppendParameter("itemId", locItem->id);
    locWorld.AppendParameter("receipt",
                             QString::fromLatin1(locReceipt.value("Payload").toString().toUtf8().toBase64()));
    locWorld.SendEncryptedCommand("googlePlayConfirmPurchase");
    return engine::PurchaseProcessingResult::Pending;
}

void StoreManager::CompleteTransaction(bool parIsSuccess) {
    if (pendingTransactionProducts.isEmpty())
        return engine::Log::Warning("A real-money answer came, but no purchase is pending");
    // Taken off on refusal too; left in place, it would be matched with the next purchase's
    // answer. Only success confirms the purchase at the store.
    const engine::Product locProduct = pendingTransactionProducts.dequeue();
    if (!parIsSuccess)
        return;
    storeController->ConfirmPendingPurchase(locProduct.definition.id);
    // Tracking is skipped when there is no manager. It takes whole currency units, so 499
    // hundredths become 4.99.
    if (ApplicationManager::eventTrackingManager)
        ApplicationManager::eventTrackingManager->TrackPurchaseSuccessEvent(
            locProduct.definition.id, ToHundredths(locProduct.metadata.localizedPrice) / 100.0,
            locProduct.metadata.isoCurrencyCode);
}

void StoreManager::OnPurchaseFailed(const engine::Product& parProduct, PurchaseFailureReason parReason) {
    if (parReason == PurchaseFailureReason::DuplicateTransaction) {
        engine::Log::Info("The store reports a purchase of " + parProduct.definition.id + " twice");
        // Nothing is shown, but the window that waited for the purchase must not stay locked.
        if (PurchaseLayout* locDialog = MadePurchaseWindow())
            locDialog->Unlock();
        if (GemPurchasePanelLayout* locGems = MadeGemWindow())
            locGems->Unlock();
        return;
    }
    PassFailure(FailureKey(parReason));
}

void StoreManager::LoadProducts(QObject* parOwner, Success parOnLoaded, Failure parOnFailed) {
    const QPointer<QObject> locOwner = parOwner;
    // Both callbacks must be set, as they are called without a check. The QPointer turns null when
    // the owner is destroyed, and a null owner passed in silences both from the start.
    Success locLoaded = [locOwner, parOnLoaded] {
        if (locOwner)
            parOnLoaded();
    };
    Failure locFailed = [locOwner, parOnFailed](engine::InitializationFailureReason parReason) {
        if (locOwner)
            parOnFailed(parReason);
    };
    // Initialise on a ready store would call back at once with the old prices, so a refresh is
    // asked for instead.
    if (IsInitialised())
        RefreshAllProducts(locLoaded, locFailed);
    else
        Initialise(locLoaded, locFailed);
}

} // namespace Kestrom
