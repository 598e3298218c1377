#include "economy/market/GemPurchasePanelLayout.h"

#include "app/ApplicationManager.h"
#include "data/localisation/Localise.h"
#include "data/records/MarketItem.h"
#include "data/rooms/DataRoomMarketItems.h"
#include "data/store/DataManager.h"
#include "economy/market/MarketItemLayout.h"
#include "economy/market/MarketLayout.h"
#include "economy/market/MarketSceneLayout.h"
#include "economy/market/PurchaseLayout.h"
#include "economy/store/StoreManager.h"
#include "economy/store/StoreMessages.h"
#include "link/actions/Scheduler.h"
#include "ui/GuiManager.h"
#include "ui/dialogs/DialogManager.h"

namespace Kestrom {
namespace {

DataRoomMarketItems* MarketRoom(const char* parName) {
    return DataManager::Get().GetRoom<DataRoomMarketItems>(parName);
}

void QueueReopening(MarketItem* parItem) {
    ApplicationManager::scheduler->QueueAction(std::make_shared<ReactivatePurchasePanel>(parItem));
}

} // namespace

void GemPurchasePanelLayout::OnCreate() {
    closeButton->AddClickListener(this, &GemPurchasePanelLayout::Hide);
    if (backgroundCloseButton)
        engine::Subscribe(backgroundCloseButton.data(), &Clickable::onClick, this, &GemPurchasePanelLayout::Hide);
}

void GemPurchasePanelLayout::OnEnable() {
    RecordRoom* locMarket = MarketRoom(DataManager::DATAROOM_NAME_ID_MARKET);
    for (const auto locEvent : {&RecordRoom::onAdd, &RecordRoom::onRemove})
        WhileEnabled(engine::Subscribe(locMarket, locEvent, this, &GemPurchasePanelLayout::Initialise));
    Initialise();
}

void GemPurchasePanelLayout::Show(bool parIsFromNotEnoughGem, MarketItem* parMarketItemToReshowInPurchaseLayout) {
    title->SetText(
        Localise(parIsFromNotEnoughGem ? "GEM_PURCHASE_POPUP_TITLE_NOT_ENOUGH_GEM" : "GEM_PURCHASE_POPUP_TITLE"));
    marketItemToReshowInPurchaseLayout = parMarketItemToReshowInPurchaseLayout;
    isShown = true;
    SetActive(true);
}

void GemPurchasePanelLayout::OnDisable() {
    isShown = false;
    isBuying = false;
}

void GemPurchasePanelLayout::Hide() {
    SetActive(false);
    isShown = false;
    isBuying = false;
}

void GemPurchasePanelLayout::Reshow(bool parGemBought) {
    if (!parGemBought) {
        isShown = true;
        return SetActive(true);
    }
    if (marketItemToReshowInPurchaseLayout)
        QueueReopening(marketItemToReshowInPurchaseLayout);
}

void GemPurchasePanelLayout::ResetLayout() {
    for (MarketItemLayout* locTile : std::as_const(marketItemLayouts)) {
        engine::SetActive(locTile, false);
        engine::SetParent(locTile, this);
    }
}

void GemPurchasePanelLayout::Initialise() {
    ResetLayout();
    engine::SetActive(loadingScreen, true);
    StoreManager::Get().LoadProducts(
        this, [this] { PopulateMarketItems(); },
        [this](engine::InitializationFailureReason parReason) { OnProductsLoadingFailed(parReason); });
}

void GemPurchasePanelLayout::PopulateMarketItems() {
    QList<MarketItem*> locPacks;
    for (MarketItem* locItem : MarketRoom(DataManager::DATAROOM_NAME_ID_MARKET)->GetDatas())
        if (locItem->itemType == MarketItemType::GEM && locItem->isVisible)
            locPacks.append(locItem);
    std::ranges::stable_sort(locPacks, {}, &MarketItem::pagePosition);
    for (qsizetype locIndex = 0; locIndex < locPacks.size(); ++locIndex) {
        if (locIndex == marketItemLayouts.size())
            marketItemLayouts.append(&engine::Require(
                engine::Instantiate<MarketItemLayout>(marketItemTemplate, this, {{"visible", false}}), "gem tile"));
        MarketItemLayout* locTile = marketItemLayouts[locIndex];
        engine::SetParent(locTile, scrollContenTransform);
        locTile->setScale(1);
        locTile->SetMarketItem(locPacks[locIndex], false, true);
        engine::SetActive(locTile, true);
    }
    const MarketItem* locOwnedBundle = MarketRoom(DataManager::DATAROOM_NAME_ID_OWNED_MARKET_ITEMS)
                                           ->GetMarketItemByReference(GEM_STARTER_BUNDLE_REFERENCE);
    MarketItem* locBundle =
        MarketRoom(DataManager::DATAROOM_NAME_ID_MARKET)->GetMarketItemByReference(GEM_STARTER_BUNDLE_REFERENCE);
    engine::SetActive(gemStarterBundleItem, !locOwnedBundle && locBundle);
    if (!locOwnedBundle && locBundle)
        gemStarterBundleItem->SetMarketItem(locBundle, false, true);
    engine::SetActive(loadingScreen, isBuying);
    if (scrollView)
        StartRoutine(ResetScrollbarRoutine());
}

engine::Routine GemPurchasePanelLayout::ResetScrollbarRoutine() {
    // After a frame, once the tiles just placed are laid out.
    co_await engine::NextFrame{};
    scrollView->ScrollToStart();
}

void GemPurchasePanelLayout::BuyGemPack(MarketItemLayout* parSelectedPack) {
    if (isBuying || !parSelectedPack->GetMarketItem())
        return;
    isBuying = true;
    engine::SetActive(loadingScreen, true);
    StoreManager::Get().PurchaseProduct(*parSelectedPack->GetMarketItem(),
                                        QString::number(parSelectedPack->GetDisplayedRealMoneyCost()));
}

void GemPurchasePanelLayout::Unlock() {
    isBuying = false;
    engine::SetActive(loadingScreen, false);
}

engine::Routine GemPurchasePanelLayout::OnTransactionCompleted() {
    if (MarketLayout* locMarket = MarketSceneLayout::GetMarketLayout())
        locMarket->OnTransactionCompleted();
    const QPointer<MarketItem> locItem = marketItemToReshowInPurchaseLayout;
    Hide();
    co_await ApplicationManager::scheduler->EmptyWaitingActionsInScheduler();
    if (locItem)
        QueueReopening(locItem);
}

void GemPurchasePanelLayout::OnTransactionFailed(const QString& parFailureReason) {
    PurchaseLayout::ShowFailure(parFailureReason);
    Hide();
}

void GemPurchasePanelLayout::OnProductsLoadingFailed(engine::InitializationFailureReason parReason) {
    engine::Log::Warning("Could not initialise the marketplace: " + StoreManager::ReasonName(parReason));
    engine::SetActive(loadingScreen, false);
    GuiManager::Get().GetDialogManager()->ShowOkPrompt(Localise("MARKET_TRANSACTION_PURCHASING_UNAVAILABLE"),
                                                       {this, [this] { Hide(); }}, true);
}

} // namespace Kestrom
