#pragma once

#include "data/records/CosmeticItemData.h"
#include "data/records/MarketItem.h"
#include "economy/cosmetics/ItemUiLayout.h"
#include "engine/picture/Sprite.h"
#include "engine/text/Label.h"
#include "ui/widgets/QuorinButtonDock.h"

namespace Kestrom {

/// One market item wherever something is sold: its picture or preview, its name, and its prices or an owned mark.
/// It remembers the prices it shows, and the buy requests send exactly those.
class MarketItemLayout : public ItemUiLayout {
    Q_OBJECT
    QML_ELEMENT

    LINK(engine::Label, itemDescriptionText);
    LINK(engine::Sprite, itemImage);
    LINK(engine::Label, coinCostText);
    LINK(engine::Label, gemCostText);
    LINK(engine::Label, realMoneyCostText);
    LINK(engine::Label, saleText);
    LINK(engine::Label, saleCoinCostText);
    LINK(engine::Label, saleGemCostText);
    LINK(engine::Label, saleRealMoneyCostText);
    LINK(engine::Label, annuityDaysLeftText);
    LINK(QQuickItem, coinCostPanel);
    LINK(QQuickItem, gemCostPanel);
    LINK(QQuickItem, realMoneyCostPanel);
    LINK(QQuickItem, ownedPanel);
    LINK(QQuickItem, salePanel);
    LINK(QQuickItem, saleCoinCostPanel);
    LINK(QQuickItem, saleGemCostPanel);
    LINK(QQuickItem, saleRealMoneyCostPanel);
    LINK(QQuickItem, annuityDaysLeftPanel);

public:
    void SetMarketItem(MarketItem* parMarketItem, bool parIsOwned, bool parIsInteractable);
    virtual void UpdateFields();
    /// The packaged picture of an item shown as a picture, filed by its reference; empty when none is packaged.
    static QString PictureOf(const MarketItem& parItem);
    static QString NameOf(const MarketItem& parItem);
    void OnItemClicked() override;
    MarketItem* GetMarketItem() const { return marketItem; }
    int GetDisplayedCoinCost() const { return coinPriceDisplayed; }
    int GetDisplayedGemCost() const { return gemPriceDisplayed; }
    int GetDisplayedRealMoneyCost() const { return realMoneyPriceDisplayed; }

    QPointer<MarketItem> marketItem;
    bool isOwned = false;
    bool isInteractable = false;

protected:
    void OnEnable() override;
    void OnDisable() override;

    int coinPriceDisplayed = 0;
    int gemPriceDisplayed = 0;
    int realMoneyPriceDisplayed = 0;

private:
    QPointer<QQuickItem> itemPreview;
    QMetaObject::Connection itemSubscription;
};

/// The wide tile of the featured slider.
class FeaturedMarketItemLayout : public MarketItemLayout {
    Q_OBJECT
    QML_ELEMENT

public:
    void UpdateFields() override;
};

/// The shine of the gem pack of one reference.
class GemItemAnimationPair : public QObject {
    Q_OBJECT
    QML_ELEMENT

    FIELD(QString, reference);
    LINK(QQmlComponent, animation);
};

/// A gem pack, with its bonus over the base rate.
class GemMarketItemLayout : public MarketItemLayout {
    Q_OBJECT
    QML_ELEMENT

    LINK(engine::Label, gemBaseAmount);
    LINK(engine::Label, gemTotalAmount);
    LINK(QQuickItem, animationDock);
    LIST(Kestrom::GemItemAnimationPair, animationTemplates);

public:
    static int BaseAmount(int parUsdPrice);
    void UpdateFields() override;
    QQuickItem* GetGemAnimation() const { return gemAnimation; }

private:
    engine::Routine DelayedShineRoutine(double parDelay);

    /// The shine of the pack shown, made from its template; shown a moment after the tile, so that the packs do not
    /// shine all at once.
    QPointer<QQuickItem> gemAnimation;
};

} // namespace Kestrom
