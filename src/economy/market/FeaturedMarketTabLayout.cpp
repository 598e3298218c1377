#include "economy/market/FeaturedMarketTabLayout.h"

#include "data/ResourceManager.h"
#include "data/localisation/Localise.h"
#include "economy/market/MarketItemLayout.h"
#include "economy/market/MarketLayout.h"

namespace Kestrom {

void FeaturedMarketTabLayout::OnCreate() {
    ItemUiLayout::OnCreate();
    if (interactionButton)
        engine::Subscribe(interactionButton.data(), &Clickable::onClick, this, &FeaturedMarketTabLayout::OnItemClicked);
}

void FeaturedMarketTabLayout::InitialiseLayout(MarketItem* parMarketItem, MarketLayout* parMarketLayout,
                                               MarketItemType parMarketItemType) {
    marketItem = parMarketItem;
    marketLayout = parMarketLayout;
    linkedType = parMarketItemType;
    if (itemNameText)
        itemNameText->SetText(Localise("MARKET_FEATURED_TAB_" + engine::EnumName(parMarketItemType)));
    SetCosmeticItem(nullptr);
    if (!itemImage)
        return;
    // Few items have a wide picture of their own; the others lend the tab their tile's picture, and a cosmetic,
    // which has neither, leaves the tab to its name.
    QString locPicture;
    if (parMarketItem) {
        locPicture = ResourceManager::GetSprite("market/slider/" + parMarketItem->reference);
        if (locPicture.isEmpty())
            locPicture = MarketItemLayout::PictureOf(*parMarketItem);
    }
    itemImage->name = locPicture;
    engine::SetActive(itemImage, !locPicture.isEmpty());
}

void FeaturedMarketTabLayout::OnItemClicked() {
    if (marketLayout)
        marketLayout->ShowPage(linkedType);
}

} // namespace Kestrom
