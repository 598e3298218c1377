/*
 * Carries the server's answers about purchases and coupons into the interface.
 * RegisterStoreMessages ties four action types to message names; ReactivatePurchasePanel is not
 * among them, as it is constructed with the item to show. Purchase results first settle a
 * real-money purchase in StoreManager, then go to the gem shop if it is shown and to the buy
 * dialog otherwise.
 */
#include "economy/store/StoreMessages.h"

#include "data/localisation/Localise.h"
#include "data/records/MarketItem.h"
#include "data/rooms/DataRoomMarketItems.h"
#include "data/store/DataManager.h"
#include "economy/market/GemPurchasePanelLayout.h"
#include "economy/market/MarketLayout.h"
#include "economy/market/MarketSceneLayout.h"
#include "economy/market/PurchaseLayout.h"
#include "economy/store/StoreManager.h"
#include "link/actions/MessageTable.h"
#include "ui/GuiManager.h"
#include "ui/notices/ErrorPanelLayout.h"

namespace Kestrom {
namespace {

GemPurchasePanelLayout* ShownGemShop() {
    GemPurchasePanelLayout* locGems = GuiManager::Get().GetGemPurchasePanelLayout();
    return locGems && locGems->IsShown() ? locGems : nullptr;
}

PurchaseLayout& Dialog() {
    return engine::Require(GuiManager::Get().GetPurchaseLayout(), "buy dialog");
}

} // namespace

void RegisterStoreMessages(MessageTable& parTable) {
    parTable.Add<TransactionCompleted>("$transactionCompleted");
    parTable.Add<TransactionFail>("$transactionFail");
    parTable.Add<CouponItem>("$couponItem");
    parTable.Add<CouponNotValid>("$couponNotValid");
}

engine::Routine TransactionCompleted::ConcreteRun() {
    // StoreManager queues real-money purchases alone; calling this for another kind would take an
    // unrelated entry off that queue. It comes before the window is awaited, so the confirmation
    // does not wait for the window.
    if (isRealMoney)
        StoreManager::Get().CompleteTransaction(true);
    if (GemPurchasePanelLayout* locGems = ShownGemShop())
        co_await locGems->OnTransactionCompleted();
    else
        co_await Dialog().OnTransactionCompleted();
    co_await Next(0);
}

engine::Routine TransactionFail::ConcreteRun() {
    if (isRealMoney)
        StoreManager::Get().CompleteTransaction(false);
    if (GemPurchasePanelLayout* locGems = ShownGemShop())
        locGems->OnTransactionFailed(errorMessage);
    else
        Dialog().OnTransactionFailed(errorMessage);
    co_await Next(0);
}

engine::Routine CouponItem::ConcreteRun() {
    const auto* locMarket = DataManager::Get().GetRoom<DataRoomMarketItems>(DataManager::DATAROOM_NAME_ID_MARKET);
    if (MarketItem* locItem = locMarket->GetMarketItemById(marketItemId))
        Dialog().Show(locItem, PurchaseLayout::MarketItemTransactionType::COUPON);
    co_return;
}

engine::Routine CouponNotValid::ConcreteRun() {
    // The error panel belongs to the market layout, so without one the refusal goes to the log.
    if (MarketLayout* locMarket = MarketSceneLayout::GetMarketLayout())
        locMarket->errorPanelLayout->DisplayErrorMessage(Localise("ERROR_MESSAGE", StoreManager::FailureText(reason)));
    else
        engine::Log::Warning("A coupon was refused away from the market: " + reason);
    co_return;
}

engine::Routine ReactivatePurchasePanel::ConcreteRun() {
    // The QPointer is null if the item was destroyed before this ran; the dialog is then left
    // alone, but Next still runs.
    if (marketItemToShow)
        Dialog().Show(marketItemToShow, PurchaseLayout::MarketItemTransactionType::PURCHASE);
    co_await Next(0);
}

} // namespace Kestrom
