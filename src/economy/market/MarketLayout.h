#pragma once

#include "data/Enums.h"
#include "data/records/MarketItem.h"
#include "engine/platform/PurchaseService.h"
#include "engine/scene/Node.h"
#include "ui/kit/MobileFriendlyTextInput.h"
#include "ui/notices/ErrorPanelLayout.h"
#include "ui/widgets/QuorinButtonDock.h"
#include "ui/widgets/SliderLayout.h"

#include <QMap>

Q_MOC_INCLUDE("economy/market/MarketItemLayout.h")

namespace Kestrom {

class MarketItemLayout;
class FeaturedMarketItemLayout;
class MarketLayout;

/// A page of the market: the items it was given, in the order they came.
class MarketPageLayout : public engine::Node {
    Q_OBJECT
    QML_ELEMENT

public:
    void AddItem(MarketItem* parMarketItem);

    QList<QPointer<MarketItem>> items;
    QPointer<MarketLayout> marketLayout;
};

/// The slider of featured items, and six promoted slots.
class MarketFeaturePageLayout : public MarketPageLayout {
    Q_OBJECT
    QML_ELEMENT

    LINK(Kestrom::SliderLayout, featuredItemsSlider);
    LIST(QQuickItem, promotedItemDocks);

public:
    static constexpr int PROMOTED_SLOT_COUNT = 6;

    void Initialise();
    MarketItemLayout* GetPromotedItemLayout(int parPromotedOrder);
    void ResetLayout();

    QMap<qint64, FeaturedMarketItemLayout*> featuredItemLayouts;
    std::array<QPointer<MarketItemLayout>, PROMOTED_SLOT_COUNT> promotedItemLayouts;
};

/// The market screen: the featured page, the coupon entry and the way to the gem shop. It rebuilds itself whenever
/// the catalogue changes and after each purchase.
class MarketLayout : public engine::Node {
    Q_OBJECT
    QML_ELEMENT

    LINK(Kestrom::QuorinButtonDock, activateCouponButton);
    LINK(Kestrom::QuorinButtonDock, gemShopButton);
    LINK(Kestrom::MarketFeaturePageLayout, featurePage);
    LINK(QQmlComponent, featuredMarketItemLayoutTemplate);
    LINK(QQmlComponent, marketItemLayoutTemplate);
    LINK(Kestrom::MobileFriendlyTextInput, couponInput);
    LINK(Kestrom::ErrorPanelLayout, errorPanelLayout);
    LINK(QQuickItem, loadingScreen);

public:
    static const QMap<MarketCurrency, QString> currencySymbols;

    void Initialise();
    void OnTransactionCompleted();
    void OnActivateCouponButton();
    void OnGemShopButton();
    void ShowFeaturedPage();

protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void PopulateMarketItems();
    void OnProductsLoadingFailed(engine::InitializationFailureReason parReason);
};

} // namespace Kestrom
