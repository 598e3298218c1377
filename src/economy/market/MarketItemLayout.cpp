/*
 * Fills the tile of one market item and passes its clicks on. SetMarketItem, OnEnable and changes
 * to the item's record all lead to the virtual UpdateFields, which redraws the tile from the
 * record, the account's currency and the owned and interactable flags. The base version picks the
 * picture or preview, the texts and the price panels, and stores the prices it shows for the
 * getters. The featured and gem tiles run the base version first and then replace parts of its
 * result, so its order matters to them. A click sends gem packs to the gem panel and other items
 * to the buy dialog.
 */
#include "economy/market/MarketItemLayout.h"

#include "app/ApplicationManager.h"
#include "data/ResourceManager.h"
#include "data/Utils.h"
#include "data/localisation/LocalisationManager.h"
#include "data/localisation/Localise.h"
#include "data/records/Account.h"
#include "data/records/MarketItem.h"
#include "data/store/DataManager.h"
#include "economy/cosmetics/CosmeticItemManager.h"
#include "economy/cosmetics/ItemSelectionLayout.h"
#include "economy/cosmetics/ItemVisualLayout.h"
#include "economy/market/GemPurchasePanelLayout.h"
#include "economy/market/MarketLayout.h"
#include "economy/market/PurchaseLayout.h"
#include "engine/scene/Objects.h"
#include "engine/text/Format.h"
#include "engine/time/Random.h"
#include "ui/GuiManager.h"

namespace Kestrom {
namespace {

// Labels are optional: a tile's scene links only those it has, and text for an absent one is
// dropped here.
void SetText(engine::Label* parLabel, const QString& parText) {
    if (parLabel)
        parLabel->SetText(parText);
}

// Localisation keys use the macro-case form of the reference, while PictureOf uses the reference
// unchanged.
QString MacroReference(const MarketItem& parItem) {
    return Utils::ToMacroCase(parItem.reference);
}

// One set of price labels and panels, either the regular or the sale one. UpdateFields chooses the
// set once, and the price code below then needs no sale check of its own.
struct PriceTexts {
    engine::Label* coin;
    engine::Label* gem;
    engine::Label* realMoney;
    QQuickItem* coinPanel;
    QQuickItem* gemPanel;
    QQuickItem* realMoneyPanel;
};

} // namespace

QString MarketItemLayout::PictureOf(const MarketItem& parItem) {
    return ResourceManager::GetSprite("market/" + parItem.reference);
}

QString MarketItemLayout::NameOf(const MarketItem& parItem) {
    return Localise(engine::Format("market.{0}.marketName", MacroReference(parItem)));
}

// Redraws before subscribing, since the record may have changed while the tile was disabled and
// nobody was listening. A tile without an item has nothing to follow and stays unsubscribed.
void MarketItemLayout::OnEnable() {
    if (!marketItem)
        return;
    UpdateFields();
    itemSubscription = engine::Subscribe(marketItem.data(), &Data::onSet, this, [this] { UpdateFields(); });
    WhileEnabled(itemSubscription);
}

// Disconnecting an empty connection does nothing, so a tile that was enabled without an item may
// pass here too.
void MarketItemLayout::OnDisable() {
    QObject::disconnect(itemSubscription);
}

// Redraws at once but does not subscribe to the item. OnEnable does that, for the item held when
// the tile is enabled.
void MarketItemLayout::SetMarketItem(MarketItem* parMarketItem, bool parIsOwned, bool parIsInteractable) {
    marketItem = parMarketItem;
    isOwned = parIsOwned;
    isInteractable = parIsInteractable;
    UpdateFields();
}

// Starts from a blank state on each call: picture hidden, old preview destroyed, cost panels off,
// button disabled. Each later step only turns on what applies, so nothing remains visible from an
// earlier item or price.
void MarketItemLayout::UpdateFields() {
    if (!marketItem)
        return;
    const MarketItem& locItem = *marketItem;
    const Account& locAccount = engine::Require(DataManager::Get().GetYouAccount(), "account");
    const MarketCurrency locCurrency = locAccount.marketCurrency;

    // The preview is a child made at run time, so it must go before another is built; otherwise
    // each refresh would add one more to the dock.
    engine::SetActive(itemImage, false);
    if (itemPreview)
        engine::Destroy(itemPreview);
    // Stays null unless a cosmetic record is found. It then decides between the category name and
    // the item's own description, and is handed to SetCosmeticItem.
    const CosmeticItemData* locCosmetic = nullptr;
    switch (locItem.itemType) {
    case MarketItemType::AVATAR:
    case MarketItemType::CARD_BACK:
    case MarketItemType::ORB:
    case MarketItemType::WELL:
        if (CosmeticItemData* locRecord =
                CosmeticItemManager::Get().GetCosmeticItemDataByReference(locItem.reference)) {
            locCosmetic = locRecord;
            // The same frame as in the item's picker, without a scroll view to wait for. The descriptor names the
            // kind; one that names none is taken at the record's word.
            const CosmeticItemType locType =
                engine::TryParse<CosmeticItemType>(locItem.itemDescriptor.section('|', 0, 0))
                    .value_or(locRecord->GetCosmeticType());
            const ResourceManager& locResources = engine::Require(ApplicationManager::resourceManager, "resources");
            auto* locEntry =
                engine::Instantiate<ItemSelectionLayout>(locResources.GetSelectionTemplate(locType), itemDock);
            engine::Require(locEntry, "market preview").SetCosmeticItemData(locRecord, nullptr);
            itemPreview = locEntry;
        }
        engine::SetActive(itemDock, true);
        break;
    case MarketItemType::EMOTE:
        engine::SetActive(itemDock, true);
        break;
    default:
        engine::SetActive(itemDock, false);
        if (itemImage) {
            itemImage->name = PictureOf(locItem);
            engine::SetActive(itemImage, true);
        }
        SetText(itemNameText, NameOf(locItem));
    }
    SetCosmeticItem(locCosmetic);

    if (itemDescriptionText) {
        // Items with a cosmetic record show the name of their category. Others show their short
        // description, or an empty text when the key has no default value, so that no bare key is
        // displayed.
        const QString locKey = engine::Format("market.{0}.marketShortDescription", MacroReference(locItem));
        if (locCosmetic)
            SetText(itemDescriptionText, Localise("MARKET_CATEGORY_" + engine::EnumName(locItem.itemType)));
        else
            SetText(itemDescriptionText, LocalisationManager::HasDefaultValue(locKey) ? Localise(locKey) : QString());
    }

    for (QQuickItem* locPanel : {coinCostPanel.data(), gemCostPanel.data(), realMoneyCostPanel.data(),
                                 ownedPanel.data(), salePanel.data(), saleCoinCostPanel.data(), saleGemCostPanel.data(),
                                 saleRealMoneyCostPanel.data(), annuityDaysLeftPanel.data(), greyMaskPanel.data()})
        engine::SetActive(locPanel, false);
    if (selectionButton)
        selectionButton->interactable = false;

    // The symbol given by the store wins and is followed by a space. Otherwise the table of
    // MarketLayout is used, without a space; a currency missing from that table gives an empty
    // symbol.
    const QString locSymbol = !locItem.GetEffectiveStoreCurrencySymbol().isEmpty()
                                  ? locItem.GetEffectiveStoreCurrencySymbol() + " "
                                  : MarketLayout::currencySymbols.value(locCurrency);
    // An owned item shows no price, and its button stays disabled from the reset above. The
    // annuity also shows the days it has left, from one day upwards.
    if (isOwned) {
        engine::SetActive(ownedPanel, true);
        engine::SetActive(greyMaskPanel, true);
        if (locItem.id == MarketItem::MARKET_ITEM_ID_ONE_MONTH_ANNUITY && locAccount.oneMonthAnnuityDaysLeft >= 1) {
            SetText(annuityDaysLeftText, Localise("SHOP_ANNUITY_DAYS_LEFT", locAccount.oneMonthAnnuityDaysLeft));
            engine::SetActive(annuityDaysLeftPanel, true);
        }
        return;
    }

    if (selectionButton)
        selectionButton->interactable = isInteractable;
    // Discounts count from one percent; a discount of 20 shows "-20%" and moves all the prices to
    // the sale panels.
    const bool locIsOnSale = locItem.discount >= 1;
    const PriceTexts locTexts = locIsOnSale ? PriceTexts{saleCoinCostText,  saleGemCostText,  saleRealMoneyCostText,
                                                         saleCoinCostPanel, saleGemCostPanel, saleRealMoneyCostPanel}
                                            : PriceTexts{coinCostText,  gemCostText,  realMoneyCostText,
                                                         coinCostPanel, gemCostPanel, realMoneyCostPanel};
    if (locIsOnSale) {
        SetText(saleText, engine::Format("-{0}%", locItem.discount));
        engine::SetActive(salePanel, true);
    }
    // The default of -1 marks a price the item does not have, so a price of 0 still counts and is
    // shown. An item may have several prices, and each gets its own panel.
    if (const int locCoins = locItem.prices.value(MarketCurrency::COIN, -1); locCoins >= 0) {
        coinPriceDisplayed = locCoins;
        SetText(locTexts.coin, engine::Format("{0:N0}", locCoins));
        engine::SetActive(locTexts.coinPanel, true);
    }
    if (const int locGems = locItem.prices.value(MarketCurrency::GEM, -1); locGems >= 0) {
        gemPriceDisplayed = locGems;
        SetText(locTexts.gem, engine::Format("{0:N0}", locGems));
        engine::SetActive(locTexts.gemPanel, true);
    }
    // Real money is counted in hundredths. A store price of 0 or more replaces the record's own:
    // with a record price of 499, no store price and the symbol "$", the label reads "$4.99" and
    // realMoneyPriceDisplayed holds 499.
    if (const int locMoney = locItem.prices.value(locCurrency, -1); locMoney >= 0) {
        realMoneyPriceDisplayed = locItem.GetEffectiveStorePrice() >= 0 ? locItem.GetEffectiveStorePrice() : locMoney;
        SetText(locTexts.realMoney, engine::Format("{0}{1:F2}", locSymbol, float(realMoneyPriceDisplayed) / 100));
        engine::SetActive(locTexts.realMoneyPanel, true);
    }
}

void MarketItemLayout::OnItemClicked() {
    if (!marketItem)
        return;
    // Gem packs skip the buy dialog. The panel receives the tile itself, not just the item, and so
    // can read the price displayed on it.
    if (marketItem->itemType == MarketItemType::GEM) {
        if (GemPurchasePanelLayout* locGems = GuiManager::Get().GetGemPurchasePanelLayout())
            locGems->BuyGemPack(this);
        return;
    }
    PurchaseLayout& locDialog = engine::Require(GuiManager::Get().GetPurchaseLayout(), "buy dialog");
    // A dialog that is already open keeps its item; a further click does not replace it.
    if (!locDialog.IsShown())
        locDialog.Show(marketItem, PurchaseLayout::MarketItemTransactionType::PURCHASE);
}

// Keeps the prices and owned mark of the base version, but swaps in the slider's description and
// wide picture. The picture is turned on again because the base hides it for cosmetics, and the
// dock is turned off last because the base may have opened it for a preview.
void FeaturedMarketItemLayout::UpdateFields() {
    MarketItemLayout::UpdateFields();
    if (!marketItem)
        return;
    const QString locKey =
        engine::Format("market.{0}.marketSliderDescription", Utils::ToMacroCase(marketItem->reference));
    if (itemDescriptionText)
        itemDescriptionText->SetText(LocalisationManager::HasDefaultValue(locKey) ? Localise(locKey) : QString());
    if (itemImage) {
        itemImage->name = ResourceManager::GetSprite("market/slider/" + marketItem->reference);
        engine::SetActive(itemImage, true);
    }
    engine::SetActive(itemDock, false);
}

// The gems a price buys without a bonus, from a USD price in hundredths. Adding 1 turns 499 into
// 500, which gives 1250 gems. A missing price of -1 gives 0.
int GemMarketItemLayout::BaseAmount(int parUsdPrice) {
    return int(std::nearbyint(float(parUsdPrice + 1) * 2.5f));
}

// The total is the part of the descriptor after the first '|', and the bonus is what exceeds the
// base amount. With a total of 1400 and a USD price of 499, the base is 1250 and the bonus 150.
// The USD price is used whatever the account's currency, so the bonus is the same for everyone.
// Without a bonus, the base amount and the description are hidden.
void GemMarketItemLayout::UpdateFields() {
    MarketItemLayout::UpdateFields();
    if (!marketItem)
        return;
    const int locTotal = marketItem->itemDescriptor.section('|', 1).toInt();
    const int locBase = BaseAmount(marketItem->prices.value(MarketCurrency::USD, -1));
    const int locBonus = locTotal - locBase;
    SetText(gemTotalAmount, engine::Format("{0:N0}", locTotal));
    engine::SetActive(itemDescriptionText, locBonus > 0);
    engine::SetActive(gemBaseAmount, locBonus > 0);
    if (locBonus > 0) {
        SetText(gemBaseAmount, engine::Format("{0:N0}", locBase));
        SetText(itemDescriptionText, Localise("GEM_BONUS_AMOUNT", engine::Format("{0:N0}", locBonus)));
    }
    if (gemAnimation)
        engine::Destroy(gemAnimation);
    // Null entries are passed over, and the first pair with the pack's reference wins. A pack
    // without a pair or a template has no shine.
    const auto locPair = std::ranges::find_if(animationTemplates, [this](const GemItemAnimationPair* parPair) {
        return parPair && parPair->reference == marketItem->reference;
    });
    if (locPair == animationTemplates.end() || !(*locPair)->animation)
        return;
    // Created invisible, so that it cannot appear before its delay is over. A disabled tile starts
    // no routine; OnEnable runs UpdateFields again, which builds a new shine and starts it then.
    gemAnimation = engine::InstantiateItem((*locPair)->animation, animationDock ? animationDock.data() : this,
                                           {{"visible", false}});
    gemAnimation->setScale(1);
    gemAnimation->setRotation(0);
    if (IsActiveAndEnabled())
        StartRoutine(DelayedShineRoutine(engine::random::Real(0, 1)));
}

// Reads gemAnimation only after the wait, so if a refresh has replaced the shine meanwhile, the
// current one is shown and not the one that existed at the start.
engine::Routine GemMarketItemLayout::DelayedShineRoutine(double parDelay) {
    co_await engine::Seconds{parDelay};
    engine::SetActive(gemAnimation, true);
}

} // namespace Kestrom
