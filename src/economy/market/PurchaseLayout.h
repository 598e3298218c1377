#pragma once

#include "data/Enums.h"
#include "data/records/MarketItem.h"
#include "engine/picture/Sprite.h"
#include "engine/scene/Node.h"
#include "engine/text/Label.h"
#include "ui/kit/MobileFriendlyTextInput.h"
#include "ui/widgets/QuorinButtonDock.h"

Q_MOC_INCLUDE("economy/market/MarketItemLayout.h")

namespace Kestrom {

class MarketItemLayout;
class PurchaseLayout;

/// The price buttons of the buy dialog.
class PurchaseElementLayout : public engine::Node {
    Q_OBJECT
    QML_ELEMENT

    LINK(QQuickItem, coinPurchasePanel);
    LINK(QQuickItem, gemPurchasePanel);
    LINK(QQuickItem, realMoneyPanel);
    LINK(Kestrom::QuorinButtonDock, coinPurchaseButton);
    LINK(Kestrom::QuorinButtonDock, gemPurchaseButton);
    LINK(Kestrom::QuorinButtonDock, realMoneyPurchaseButton);
    LINK(Kestrom::QuorinButtonDock, closeButton);
    LINK(engine::Label, coinPriceText);
    LINK(engine::Label, gemPriceText);
    LINK(engine::Label, realMoneyPriceText);

public:
    virtual void SetMarketItem(MarketItem* parMarketItem, PurchaseLayout* parPurchaseLayout);
    virtual void UpdateLayout() {}
    void ResetLayout();
    void ShowCoinPurchasePanel() { engine::SetActive(coinPurchasePanel, true); }
    void ShowGemPurchasePanel() { engine::SetActive(gemPurchasePanel, true); }
    void ShowRealMoneyPurchasePanel() { engine::SetActive(realMoneyPanel, true); }
    void ShowCloseButton() { engine::SetActive(closeButton, true); }
    QuorinButtonDock* GetCoinPurchaseButton() const { return coinPurchaseButton; }
    QuorinButtonDock* GetGemPurchaseButton() const { return gemPurchaseButton; }
    QuorinButtonDock* GetRealMoneyPurchaseButton() const { return realMoneyPurchaseButton; }

    QPointer<PurchaseLayout> purchaseLayout;
    QPointer<MarketItem> marketItem;

private:
    QMetaObject::Connection closeConnection;
};

/// How many chests to buy, and their price in coins and in gems.
class ChestPurchaseElement : public PurchaseElementLayout {
    Q_OBJECT
    QML_ELEMENT

    LIST(Kestrom::QuorinButtonDock, buyChestQuantityButtons);
    LINK(Kestrom::QuorinButtonDock, increaseChestAmountButton);
    LINK(Kestrom::QuorinButtonDock, decreaseChestAmountButton);
    LINK(engine::Sprite, marketItemImage);
    LINK(engine::Label, marketItemName);
    LINK(engine::Label, marketItemShortDescription);
    LINK(Kestrom::MobileFriendlyTextInput, chestQuantityInputField);

public:
    static constexpr int CHEST_MAX_QUANTITY = 9999;
    /// "BLUE" or "PINK"; empty for an item that is no chest.
    static QString GetChestType(const MarketItem& parMarketItem);

    void SetMarketItem(MarketItem* parMarketItem, PurchaseLayout* parPurchaseLayout) override;
    void UpdateLayout() override;
    void OnChestQuantityValueChanged(const QString& parText);
    void OnDecreaseChestAmountButtonButton() { WriteQuantity(selectedQuantity - 1); }
    void OnIncreaseChestAmountButtonButton() { WriteQuantity(selectedQuantity + 1); }
    void OnSelectChestAmount(int parQuantity) { WriteQuantity(parQuantity); }
    void OnBuyChestInCoin();
    void OnBuyChestInGem();
    void OnCloseButton();
    /// In 64 bits: a large quantity of a dear chest would overflow.
    qint64 TotalPrice(MarketCurrency parCurrency) const;

    int selectedQuantity = 1;

protected:
    void OnCreate() override;

private:
    void WriteQuantity(int parQuantity);
    void SendBuyChests(MarketCurrency parCurrency);
};

/// The one window in which a purchase is confirmed: in coins or gems, in real money, or by redeeming a coupon.
/// It waits for the server's answer and closes itself when the purchase completes or fails.
class PurchaseLayout : public engine::Node {
    Q_OBJECT
    QML_ELEMENT

    LINK(Kestrom::PurchaseElementLayout, defaultPurchasePanel);
    LINK(Kestrom::ChestPurchaseElement, chestPurchasePanel);
    LINK(QQuickItem, couponConfirmPanel);
    LINK(QQuickItem, loadingPanel);
    LINK(Kestrom::QuorinButtonDock, redeemCouponButton);
    LINK(Kestrom::Clickable, backgroundCloseButton);
    LINK(Kestrom::MarketItemLayout, marketItemLayout);
    LINK(engine::Label, descriptionText);

public:
    enum class MarketItemTransactionType { PURCHASE, COUPON };
    Q_ENUM(MarketItemTransactionType)

    void Show(MarketItem* parMarketItem, MarketItemTransactionType parMarketItemTransactionType);
    void Hide();
    bool IsShown() const { return isShown; }
    /// Waits for nothing but the scheduler's put-aside actions.
    engine::Routine OnTransactionCompleted();
    void OnTransactionFailed(const QString& parFailureReason);
    /// The prompt of a failed purchase, and the market rebuilt; for the gem shop too.
    static void ShowFailure(const QString& parFailureReason);
    /// Takes the loading panel away after a request that came to nothing, and offers the buttons again.
    void Unlock();
    bool IsWaitingForServer() const { return isWaiting; }

    void OnBuyInCoinButton();
    void OnBuyInGemsButton();
    void OnBuyInRealMoneyButton();
    void OnCouponConfirmButton();
    void OnClose();

    QPointer<MarketItem> marketItem;
    bool isShown = false;
    MarketCurrency purchaseCurrency = MarketCurrency::COIN;
    bool showGemPurchasePanelOnComplete = false;

protected:
    void OnCreate() override;
    /// The interface's reset hides the dialog without `Hide`.
    void OnDisable() override;

private:
    friend class ChestPurchaseElement;
    void OnProductRefreshed();
    void PopulateMarketItemLayout();
    /// Shows the loading panel and takes the buttons away, until the server answers.
    void Lock(MarketCurrency parCurrency);
    static engine::Routine ShowDelayedPurchasePanelRoutine();

    MarketItemTransactionType transactionType = MarketItemTransactionType::PURCHASE;
    bool isWaiting = false;
};

} // namespace Kestrom
