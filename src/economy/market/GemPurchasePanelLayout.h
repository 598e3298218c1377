#pragma once

#include "data/records/MarketItem.h"
#include "engine/platform/PurchaseService.h"
#include "engine/scene/Node.h"
#include "engine/text/Label.h"
#include "ui/kit/ScrollView.h"
#include "ui/widgets/QuorinButtonDock.h"

Q_MOC_INCLUDE("economy/market/MarketItemLayout.h")

namespace Kestrom {

class MarketItemLayout;

/// Sells gem packs for real money: one tile per visible pack, and the starter bundle until the account owns it.
/// Opened for a shortage of gems, it re-opens the buy dialog on the item once gems were bought.
class GemPurchasePanelLayout : public engine::Node {
    Q_OBJECT
    QML_ELEMENT

    LINK(QQmlComponent, marketItemTemplate);
    LINK(Kestrom::ScrollView, scrollView);
    LINK(QQuickItem, scrollContenTransform);
    LINK(Kestrom::QuorinButtonDock, closeButton);
    LINK(Kestrom::Clickable, backgroundCloseButton);
    LINK(QQuickItem, loadingScreen);
    LINK(engine::Label, title);
    /// A field of a scene file cannot begin with a capital letter.
    LINK(Kestrom::MarketItemLayout, gemStarterBundleItem);

public:
    static constexpr auto GEM_STARTER_BUNDLE_REFERENCE = "GemStarterBundle";

    void Show(bool parIsFromNotEnoughGem, MarketItem* parMarketItemToReshowInPurchaseLayout);
    void Hide();
    bool IsShown() const { return isShown; }
    void Reshow(bool parGemBought);
    void BuyGemPack(MarketItemLayout* parSelectedPack);
    engine::Routine OnTransactionCompleted();
    void OnTransactionFailed(const QString& parFailureReason);
    /// Takes the loading screen away after a purchase that came to nothing.
    void Unlock();

    QList<MarketItemLayout*> marketItemLayouts;
    QPointer<MarketItem> marketItemToReshowInPurchaseLayout;
    bool isShown = false;

protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void Initialise();
    void ResetLayout();
    void PopulateMarketItems();
    engine::Routine ResetScrollbarRoutine();
    void OnProductsLoadingFailed(engine::InitializationFailureReason parReason);

    bool isBuying = false;
};

} // namespace Kestrom
