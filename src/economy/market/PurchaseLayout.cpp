/*
 * Runs the purchase window from the choice of an item to the outcome of its transaction. Show
 * takes one of three paths: chests bought outright get their quantity panel at once, coupons get a
 * confirm panel, and other items wait for the store before their price buttons appear. A buy
 * handler marks the window as waiting, then sends a command to the server or hands the item to the
 * store; Unlock, OnTransactionCompleted or OnTransactionFailed ends that wait. The chest panel
 * shares the waiting flag, which keeps a second request from going out while one is pending.
 */
#include "economy/market/PurchaseLayout.h"

#include "app/ApplicationManager.h"
#include "data/ResourceManager.h"
#include "data/Utils.h"
#include "data/localisation/Localise.h"
#include "data/records/Account.h"
#include "data/records/MarketItem.h"
#include "data/store/DataManager.h"
#include "economy/market/GemPurchasePanelLayout.h"
#include "economy/market/MarketItemLayout.h"
#include "economy/market/MarketLayout.h"
#include "economy/market/MarketSceneLayout.h"
#include "economy/store/StoreManager.h"
#include "link/actions/Scheduler.h"
#include "link/net/WorldNetworkManager.h"
#include "signin/EventTrackingManager.h"
#include "ui/GuiManager.h"
#include "ui/dialogs/DialogManager.h"

namespace Kestrom {
namespace {

const Account& You() {
    return engine::Require(DataManager::Get().GetYouAccount(), "account");
}

// May be null, so each caller tests the result before using it.
GemPurchasePanelLayout* GemShop() {
    return GuiManager::Get().GetGemPurchasePanelLayout();
}

// These are the same two ids that GetChestType knows. An id added only here would open the chest
// panel but send an empty type with the order.
bool IsChest(const MarketItem& parItem) {
    return parItem.id == MarketItem::MARKET_ITEM_ID_BLUE_CHEST || parItem.id == MarketItem::MARKET_ITEM_ID_PINK_CHEST;
}

/// A command's value must not hold the separator or a line break.
bool IsSendable(const QString& parText) {
    return !parText.isEmpty() && !parText.contains('|') && !parText.contains('\n') && !parText.contains('\r');
}

} // namespace

// Runs each time an item is shown, so the old close listener is removed before the new one is
// added; otherwise one click would call Hide several times. On the first call closeConnection is
// still empty, and disconnecting it does nothing.
void PurchaseElementLayout::SetMarketItem(MarketItem* parMarketItem, PurchaseLayout* parPurchaseLayout) {
    marketItem = parMarketItem;
    purchaseLayout = parPurchaseLayout;
    if (closeButton) {
        QObject::disconnect(closeConnection);
        closeButton->RemoveAllClickListeners();
        closeConnection = closeButton->AddClickListener(parPurchaseLayout, &PurchaseLayout::Hide);
    }
    // Comes last because the chest panel's override reads both pointers set above.
    UpdateLayout();
}

void PurchaseElementLayout::ResetLayout() {
    // The braced list needs a single element type, hence the cast of closeButton to its base.
    for (QQuickItem* locPanel : {coinPurchasePanel.data(), gemPurchasePanel.data(), realMoneyPanel.data(),
                                 static_cast<QQuickItem*>(closeButton.data())})
        engine::SetActive(locPanel, false);
}

QString ChestPurchaseElement::GetChestType(const MarketItem& parMarketItem) {
    if (parMarketItem.id == MarketItem::MARKET_ITEM_ID_BLUE_CHEST)
        return "BLUE";
    if (parMarketItem.id == MarketItem::MARKET_ITEM_ID_PINK_CHEST)
        return "PINK";
    return {};
}

void ChestPurchaseElement::OnCreate() {
    for (QuorinButtonDock* locButton : std::as_const(buyChestQuantityButtons)) {
        // Read once at creation and captured by value. A keyword that is not a number gives 0,
        // which the field's handler then raises to 1.
        const int locQuantity = locButton->textKeyword->toInt();
        locButton->AddClickListener(this, [this, locQuantity] { OnSelectChestAmount(locQuantity); });
    }
    decreaseChestAmountButton->AddClickListener(this, &ChestPurchaseElement::OnDecreaseChestAmountButtonButton);
    increaseChestAmountButton->AddClickListener(this, &ChestPurchaseElement::OnIncreaseChestAmountButtonButton);
    engine::Subscribe(chestQuantityInputField.data(), &MobileFriendlyTextInput::onValueChanged, this,
                      &ChestPurchaseElement::OnChestQuantityValueChanged);
    coinPurchaseButton->AddClickListener(this, &ChestPurchaseElement::OnBuyChestInCoin);
    gemPurchaseButton->AddClickListener(this, &ChestPurchaseElement::OnBuyChestInGem);
}

void ChestPurchaseElement::SetMarketItem(MarketItem* parMarketItem, PurchaseLayout* parPurchaseLayout) {
    // Set before the base call, which ends in UpdateLayout and would otherwise price the new item
    // at the quantity left from the last one.
    selectedQuantity = 1;
    PurchaseElementLayout::SetMarketItem(parMarketItem, parPurchaseLayout);
    chestQuantityInputField->text = "1";
}

// Takes quantities outside the range and leaves the correction to OnChestQuantityValueChanged.
// Pressing minus at 1 writes "0", which comes back as 1; pressing plus at 9999 writes "10000",
// which comes back as 9999.
void ChestPurchaseElement::WriteQuantity(int parQuantity) {
    selectedQuantity = parQuantity;
    // The field's change clamps and shows the result.
    chestQuantityInputField->text = QString::number(parQuantity);
}

// Turns whatever was typed into a quantity from 1 to CHEST_MAX_QUANTITY. "0" and "-5" become 1,
// "12345" becomes 9999, and "007" is rewritten as "7". Text that is no number becomes 1, and so
// does one too long for 64 bits, since its parse fails before the clamp.
void ChestPurchaseElement::OnChestQuantityValueChanged(const QString& parText) {
    bool locIsNumber = false;
    const qint64 locTyped = parText.trimmed().toLongLong(&locIsNumber);
    selectedQuantity = int(std::clamp<qint64>(locIsNumber ? locTyped : 1, 1, CHEST_MAX_QUANTITY));
    const QString locShown = QString::number(selectedQuantity);
    // Written back without a notification, so that correcting the text does not call this handler
    // again.
    if (*chestQuantityInputField->text != locShown)
        chestQuantityInputField->SetTextWithoutNotify(locShown);
    UpdateLayout();
}

// The item must be set. A currency without a price counts as -1, so its total is negative at any
// quantity: three chests give -3, and UpdateLayout leaves that panel hidden. One factor is widened
// before multiplying, since 300000 times 9999 is 2999700000, more than an int holds.
qint64 ChestPurchaseElement::TotalPrice(MarketCurrency parCurrency) const {
    return qint64(marketItem->prices.value(parCurrency, -1)) * selectedQuantity;
}

void ChestPurchaseElement::UpdateLayout() {
    if (!marketItem)
        return;
    const qint64 locCoins = TotalPrice(MarketCurrency::COIN);
    const qint64 locGems = TotalPrice(MarketCurrency::GEM);
    // All price panels are hidden first, so that none survives from an item sold in other
    // currencies. The real money panel is not shown again here.
    for (QQuickItem* locPanel : {coinPurchasePanel.data(), gemPurchasePanel.data(), realMoneyPanel.data()})
        engine::SetActive(locPanel, false);
    const bool locIsWaiting = purchaseLayout && purchaseLayout->IsWaitingForServer();
    if (locCoins >= 0) {
        ShowCoinPurchasePanel();
        // With three chests at 200 coins the total is 600: a player with 600 can press the button,
        // one with 599 cannot.
        coinPurchaseButton->interactable = !locIsWaiting && You().coins >= locCoins;
        coinPriceText->SetText(QString::number(locCoins));
    }
    if (locGems >= 0) {
        ShowGemPurchasePanel();
        // Stays enabled when the player has too few gems, because OnBuyChestInGem then leads to
        // the gem shop.
        gemPurchaseButton->interactable = !locIsWaiting;
        gemPriceText->SetText(QString::number(locGems));
    }
    // The localisation keys use the converted reference, while the sprite path uses the reference
    // as it stands.
    const QString locReference = Utils::ToMacroCase(marketItem->reference);
    if (marketItemImage)
        marketItemImage->name = ResourceManager::GetSprite("market/" + marketItem->reference);
    marketItemName->SetText(Localise(engine::Format("market.{0}.marketName", locReference)));
    marketItemShortDescription->SetText(Localise(engine::Format("market.{0}.marketShortDescription", locReference)));
}

// Sends the total price along with the quantity, not the price of one chest. The caller has
// already dealt with a shortage of gems; a shortage of coins is held off by the disabled button.
void ChestPurchaseElement::SendBuyChests(MarketCurrency parCurrency) {
    if (!marketItem || !purchaseLayout || purchaseLayout->IsWaitingForServer())
        return;
    WorldNetworkManager& locWorld = *ApplicationManager::worldNetworkManager;
    locWorld.AppendParameter("type", GetChestType(*marketItem));
    locWorld.AppendParameter("cost", TotalPrice(parCurrency));
    locWorld.AppendParameter("quantity", selectedQuantity);
    locWorld.AppendParameter("currency", parCurrency);
    // Locked only once the request is out: a second click must not buy twice.
    purchaseLayout->isWaiting = true;
    purchaseLayout->purchaseCurrency = parCurrency;
    engine::SetActive(purchaseLayout->loadingPanel, true);
    // Run after isWaiting is set, as that flag is what disables both buy buttons here.
    UpdateLayout();
    locWorld.SendCommand("buyChests");
}

void ChestPurchaseElement::OnBuyChestInCoin() {
    SendBuyChests(MarketCurrency::COIN);
}

void ChestPurchaseElement::OnBuyChestInGem() {
    if (!marketItem || !purchaseLayout)
        return;
    // Exactly enough gems passes. Otherwise this window closes before the gem shop opens, and the
    // item is handed over to it.
    if (You().gems < TotalPrice(MarketCurrency::GEM)) {
        purchaseLayout->Hide();
        if (GemPurchasePanelLayout* locGems = GemShop())
            locGems->Show(true, marketItem);
        return;
    }
    SendBuyChests(MarketCurrency::GEM);
}

void ChestPurchaseElement::OnCloseButton() {
    if (purchaseLayout)
        purchaseLayout->Hide();
}

// Wires the listeners that last as long as the window. The close button is not among them, since
// SetMarketItem wires it anew for each item.
void PurchaseLayout::OnCreate() {
    defaultPurchasePanel->GetCoinPurchaseButton()->AddClickListener(this, &PurchaseLayout::OnBuyInCoinButton);
    defaultPurchasePanel->GetGemPurchaseButton()->AddClickListener(this, &PurchaseLayout::OnBuyInGemsButton);
    defaultPurchasePanel->GetRealMoneyPurchaseButton()->AddClickListener(this, &PurchaseLayout::OnBuyInRealMoneyButton);
    redeemCouponButton->AddClickListener(this, &PurchaseLayout::OnCouponConfirmButton);
    engine::Subscribe(backgroundCloseButton.data(), &Clickable::onClick, this, &PurchaseLayout::OnClose);
}

// The item must not be null, as its id or reference is read below. Any wait left from an earlier
// item is cleared here.
void PurchaseLayout::Show(MarketItem* parMarketItem, MarketItemTransactionType parMarketItemTransactionType) {
    marketItem = parMarketItem;
    transactionType = parMarketItemTransactionType;
    isWaiting = false;
    GemPurchasePanelLayout* locGems = GemShop();
    // Remembers that the gem shop was open underneath, so that OnClose and OnTransactionCompleted
    // can bring it back. It has to be read before the shop is hidden.
    showGemPurchasePanelOnComplete = locGems && locGems->IsShown();
    if (showGemPurchasePanelOnComplete)
        locGems->Hide();
    SetActive(true);
    // Must be set before the store is asked, because OnProductRefreshed ignores an answer while
    // the window is not shown.
    isShown = true;

    // A chest redeemed by coupon does not come here; it takes the coupon path below like any other
    // item.
    if (parMarketItemTransactionType == MarketItemTransactionType::PURCHASE && IsChest(*parMarketItem)) {
        engine::SetActive(defaultPurchasePanel, false);
        engine::SetActive(loadingPanel, false);
        engine::SetActive(couponConfirmPanel, false);
        engine::SetActive(marketItemLayout, false);
        backgroundCloseButton->interactable = true;
        engine::SetActive(chestPurchasePanel, true);
        chestPurchasePanel->SetMarketItem(parMarketItem, this);
        return;
    }
    engine::SetActive(chestPurchasePanel, false);
    engine::SetActive(defaultPurchasePanel, true);
    defaultPurchasePanel->SetMarketItem(parMarketItem, this);
    // Clears the price panels and the close button, which stay hidden until the coupon path or
    // OnProductRefreshed shows what applies.
    defaultPurchasePanel->ResetLayout();

    if (parMarketItemTransactionType == MarketItemTransactionType::COUPON) {
        defaultPurchasePanel->ShowCloseButton();
        engine::SetActive(loadingPanel, false);
        engine::SetActive(couponConfirmPanel, true);
        backgroundCloseButton->interactable = true;
        PopulateMarketItemLayout();
        return;
    }
    engine::SetActive(loadingPanel, true);
    descriptionText->SetText({});
    engine::SetActive(couponConfirmPanel, false);
    engine::SetActive(marketItemLayout, false);
    // The window cannot be dismissed from the background while the store is working;
    // OnProductRefreshed allows it again.
    backgroundCloseButton->interactable = false;
    const auto locFailed = [this](engine::InitializationFailureReason parReason) {
        OnTransactionFailed(StoreManager::FailureKey(parReason));
    };
    const QPointer<PurchaseLayout> locThis = this;
    const auto locRefreshed = [locThis] {
        if (locThis)
            locThis->OnProductRefreshed();
    };
    StoreManager& locStore = StoreManager::Get();
    // Either route ends in the same two callbacks, so the rest of the window need not know whether
    // the store was already initialised.
    if (locStore.IsInitialised())
        locStore.RefreshProduct(parMarketItem->reference, locRefreshed, locFailed);
    else
        locStore.Initialise(locRefreshed, locFailed);
}

// Must run before a buy button can be pressed: the buy handlers take the cost they send from
// marketItemLayout, which is filled here.
void PurchaseLayout::PopulateMarketItemLayout() {
    engine::SetActive(marketItemLayout, true);
    marketItemLayout->SetMarketItem(marketItem, false, false);
    descriptionText->SetText(
        Localise(engine::Format("market.{0}.marketDescription", Utils::ToMacroCase(marketItem->reference))));
}

// Offers a button for each currency the item has a price in, so several can appear together. It is
// also used by Unlock to restore the buttons, and an answer that arrives after the window was
// hidden is dropped.
void PurchaseLayout::OnProductRefreshed() {
    if (!isShown || !marketItem)
        return;
    engine::SetActive(loadingPanel, false);
    defaultPurchasePanel->ShowCloseButton();
    backgroundCloseButton->interactable = true;
    PopulateMarketItemLayout();
    engine::SetActive(couponConfirmPanel, false);
    const Account& locAccount = You();
    if (const int locCoins = marketItem->prices.value(MarketCurrency::COIN, -1); locCoins >= 0) {
        defaultPurchasePanel->ShowCoinPurchasePanel();
        defaultPurchasePanel->GetCoinPurchaseButton()->interactable = locAccount.coins >= locCoins;
    }
    if (marketItem->prices.value(MarketCurrency::GEM, -1) >= 0) {
        defaultPurchasePanel->ShowGemPurchasePanel();
        defaultPurchasePanel->GetGemPurchaseButton()->interactable = true;
    }
    // The real money price is looked up in the account's own currency. An item priced only in
    // other real currencies gets no such button.
    if (marketItem->prices.value(locAccount.marketCurrency, -1) >= 0)
        defaultPurchasePanel->ShowRealMoneyPurchasePanel();
}

void PurchaseLayout::Lock(MarketCurrency parCurrency) {
    isWaiting = true;
    engine::SetActive(loadingPanel, true);
    defaultPurchasePanel->ResetLayout();
    engine::SetActive(couponConfirmPanel, false);
    backgroundCloseButton->interactable = false;
    purchaseCurrency = parCurrency;
}

// Does nothing unless a request is pending, so a stray call cannot bring buttons up in a window
// that is hidden or idle.
void PurchaseLayout::Unlock() {
    if (!isShown || !isWaiting || !marketItem)
        return;
    isWaiting = false;
    engine::SetActive(loadingPanel, false);
    // The flag is already cleared at this point, so UpdateLayout enables the chest buttons again.
    if (engine::IsActiveSelf(chestPurchasePanel))
        return chestPurchasePanel->UpdateLayout();
    if (transactionType == MarketItemTransactionType::COUPON) {
        defaultPurchasePanel->ShowCloseButton();
        engine::SetActive(couponConfirmPanel, true);
        backgroundCloseButton->interactable = true;
        return;
    }
    OnProductRefreshed();
}

void PurchaseLayout::OnBuyInCoinButton() {
    if (!marketItem || isWaiting)
        return;
    Lock(MarketCurrency::COIN);
    WorldNetworkManager& locWorld = *ApplicationManager::worldNetworkManager;
    locWorld.AppendParameter("currency", MarketCurrency::COIN);
    locWorld.AppendParameter("itemId", marketItem->id);
    // Sends the cost shown on the tile rather than reading the item's price again.
    locWorld.AppendParameter("cost", marketItemLayout->GetDisplayedCoinCost());
    locWorld.SendCommand("buy");
}

void PurchaseLayout::OnBuyInGemsButton() {
    if (!marketItem || isWaiting)
        return;
    // Checked before Lock, as no request goes out when gems are short. With a cost of 50, a player
    // holding 50 goes on and one holding 49 is sent to the gem shop.
    if (You().gems < marketItemLayout->GetDisplayedGemCost()) {
        Hide();
        if (GemPurchasePanelLayout* locGems = GemShop())
            locGems->Show(true, marketItem);
        return;
    }
    Lock(MarketCurrency::GEM);
    WorldNetworkManager& locWorld = *ApplicationManager::worldNetworkManager;
    locWorld.AppendParameter("currency", MarketCurrency::GEM);
    locWorld.AppendParameter("itemId", marketItem->id);
    locWorld.AppendParameter("cost", marketItemLayout->GetDisplayedGemCost());
    locWorld.SendCommand("buy");
}

void PurchaseLayout::OnBuyInRealMoneyButton() {
    if (!marketItem || isWaiting)
        return;
    // NONE keeps OnTransactionCompleted from tracking this purchase under a game currency.
    Lock(MarketCurrency::NONE);
    StoreManager::Get().PurchaseProduct(*marketItem, QString::number(marketItemLayout->GetDisplayedRealMoneyCost()));
}

void PurchaseLayout::OnCouponConfirmButton() {
    if (!marketItem || isWaiting)
        return;
    // Checked before locking: a code that cannot go out would leave the dialog waiting for good.
    MarketLayout* locMarket = MarketSceneLayout::GetMarketLayout();
    const QString locSerial = locMarket ? locMarket->couponInput->text->trimmed() : QString();
    // Without a loaded market scene the code is empty and is refused here too, so locMarket is not
    // null further down.
    if (!IsSendable(locSerial))
        return OnTransactionFailed("MARKET_COUPON_NOT_SENT");
    Lock(MarketCurrency::NONE);
    WorldNetworkManager& locWorld = *ApplicationManager::worldNetworkManager;
    locWorld.AppendParameter("serial", locSerial);
    locWorld.SendCommand("confirmCoupon");
    locMarket->couponInput->text = QString();
}

void PurchaseLayout::OnClose() {
    if (showGemPurchasePanelOnComplete)
        if (GemPurchasePanelLayout* locGems = GemShop())
            locGems->Reshow(false);
    Hide();
}

// Clears the same flags as Hide, so that Unlock and OnProductRefreshed ignore late answers however
// the window was closed.
void PurchaseLayout::OnDisable() {
    isShown = false;
    isWaiting = false;
}

void PurchaseLayout::Hide() {
    SetActive(false);
    isShown = false;
    isWaiting = false;
}

engine::Routine PurchaseLayout::OnTransactionCompleted() {
    if (MarketLayout* locMarket = MarketSceneLayout::GetMarketLayout())
        locMarket->OnTransactionCompleted();
    // Real money and coupon purchases carry NONE and are left out of this event.
    if (marketItem && purchaseCurrency != MarketCurrency::NONE && ApplicationManager::eventTrackingManager)
        ApplicationManager::eventTrackingManager->TrackPurchaseSuccessEvent(
            marketItem->reference, marketItem->prices.value(purchaseCurrency, -1), engine::EnumName(purchaseCurrency));
    // Copied before the wait below, during which another Show could overwrite the member.
    const bool locReshowsGemShop = showGemPurchasePanelOnComplete;
    Hide();
    co_await ApplicationManager::scheduler->EmptyWaitingActionsInScheduler();
    // Queued only after the waiting actions have been emptied, so the gem shop does not come back
    // ahead of them.
    if (locReshowsGemShop)
        ApplicationManager::scheduler->QueueAction(
            std::make_shared<CustomSchedulableAction>(&PurchaseLayout::ShowDelayedPurchasePanelRoutine));
}

// Static, and looks the gem shop up when it runs, so it does not depend on the purchase window's
// state by then.
engine::Routine PurchaseLayout::ShowDelayedPurchasePanelRoutine() {
    if (GemPurchasePanelLayout* locGems = GemShop())
        locGems->Reshow(true);
    co_return;
}

void PurchaseLayout::ShowFailure(const QString& parFailureReason) {
    const QString locMessage =
        engine::Format("{0}: {1}", Localise("PROMPT_TRANSACTION_FAILED"), StoreManager::FailureText(parFailureReason));
    DialogManager& locDialogs = *GuiManager::Get().GetDialogManager();
    // Started on the application manager, not on this window, which OnTransactionFailed hides
    // straight afterwards.
    ApplicationManager::applicationManager->StartRoutine(
        locDialogs.ShowOkPromptRoutine(locMessage, locDialogs.promptPanelLayout, {}, true));
    if (MarketLayout* locMarket = MarketSceneLayout::GetMarketLayout())
        locMarket->Initialise();
}

void PurchaseLayout::OnTransactionFailed(const QString& parFailureReason) {
    ShowFailure(parFailureReason);
    Hide();
}

} // namespace Kestrom
