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
Q_MOC_INCLUDE("economy/market/FeaturedMarketTabLayout.h")

namespace Kestrom {

class MarketItemLayout;
class FeaturedMarketItemLayout;
class FeaturedMarketTabLayout;
class MarketLayout;

/// A page of the market: the items it was given, in the order they came. A plain page shows each of them on a tile
/// of its own in its grid; the featured page arranges them otherwise.
class MarketPageLayout : public engine::Node {
    Q_OBJECT
    QML_ELEMENT

    FIELD(Kestrom::MarketItemType, marketItemType, MarketItemType::NONE);
    LINK(QQuickItem, pageDock);

public:
    void AddItem(MarketItem* parMarketItem);
    virtual void Initialise();
    /// Hides the tiles; the next `Initialise` shows them again.
    virtual void ResetLayout();
    /// Whether the page would show anything.
    bool HasVisibleItem() const;

    QList<QPointer<MarketItem>> items;
    QPointer<MarketLayout> marketLayout;
    QMap<qint64, QPointer<MarketItemLayout>> marketItemLayouts;
};

/// The slider of featured items, and six promoted slots.
class MarketFeaturePageLayout : public MarketPageLayout {
    Q_OBJECT
    QML_ELEMENT

    LINK(Kestrom::SliderLayout, featuredItemsSlider);
    LIST(QQuickItem, promotedItemDocks);

public:
    static constexpr int PROMOTED_SLOT_COUNT = 6;

    void Initialise() override;
    MarketItemLayout* GetPromotedItemLayout(int parPromotedOrder);
    void ResetLayout() override;

    QMap<qint64, FeaturedMarketItemLayout*> featuredItemLayouts;
    std::array<QPointer<MarketItemLayout>, PROMOTED_SLOT_COUNT> promotedItemLayouts;
};

/// The market screen: the featured page, a page for each kind of item with a tab to open it, the coupon entry and
/// the way to the gem shop. It rebuilds itself whenever the catalogue changes and after each purchase.
class MarketLayout : public engine::Node {
    Q_OBJECT
    QML_ELEMENT

    LINK(Kestrom::QuorinButtonDock, activateCouponButton);
    LINK(Kestrom::QuorinButtonDock, gemShopButton);
    LINK(Kestrom::MarketFeaturePageLayout, featurePage);
    LINK(QQmlComponent, featuredMarketItemLayoutTemplate);
    LINK(QQmlComponent, featuredMarketTabLayoutTemplate);
    LINK(QQmlComponent, marketItemLayoutTemplate);
    /// The pages of the kinds of item, registered by their type; the tabs follow this order.
    LIST(Kestrom::MarketPageLayout, pageLayouts);
    LINK(QQuickItem, tabDock);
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
    /// NONE is the featured page.
    void ShowPage(MarketItemType parMarketItemType);
    void HideAllPages();
    void UpdateCurrentPage();
    MarketItemType GetCurrentPage() const { return currentPage; }

    QMap<MarketItemType, QPointer<MarketPageLayout>> marketTabPages;

protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void PopulateMarketItems();
    void UpdateTabs();
    void OnProductsLoadingFailed(engine::InitializationFailureReason parReason);

    MarketItemType currentPage = MarketItemType::NONE;
    QMap<MarketItemType, QPointer<FeaturedMarketTabLayout>> tabLayouts;
    /// The featured page's first; none while no page of a kind has anything to show.
    QList<QPointer<FeaturedMarketTabLayout>> shownTabs;
};

} // namespace Kestrom
