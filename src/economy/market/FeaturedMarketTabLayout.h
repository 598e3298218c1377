#pragma once

#include "data/Enums.h"
#include "data/records/MarketItem.h"
#include "economy/cosmetics/ItemUiLayout.h"

namespace Kestrom {

class MarketLayout;

/// A tab of the market: it names one kind of item, shows one of them, and opens the page of that kind.
class FeaturedMarketTabLayout : public ItemUiLayout {
    Q_OBJECT
    QML_ELEMENT

    LINK(Kestrom::Clickable, interactionButton);
    LINK(engine::Sprite, itemImage);
    /// The page it opens is the one shown.
    SHOWN(bool, isCurrentPage, false);

public:
    /// With no item and the type NONE, the tab of the featured page.
    void InitialiseLayout(MarketItem* parMarketItem, MarketLayout* parMarketLayout, MarketItemType parMarketItemType);
    void OnItemClicked() override;

    QPointer<MarketLayout> marketLayout;
    QPointer<MarketItem> marketItem;
    MarketItemType linkedType = MarketItemType::NONE;

protected:
    void OnCreate() override;
};

} // namespace Kestrom
