/*
 * Runs the market screen: a featured page, one page for each item type, and the tabs between them.
 * Initialise hides the tiles, raises the loading screen and asks the store for its products;
 * success leads to PopulateMarketItems, failure to a prompt that returns home. PopulateMarketItems
 * sorts the records and hands them to the pages, and ShowPage or ShowFeaturedPage then displays
 * one. Changes in the market room repeat the whole load, while changes in the owned room refresh
 * only the current page. Tiles and tabs are kept and reused between refreshes, and currentPage
 * holds NONE for the featured page.
 */
#include "economy/market/MarketLayout.h"

#include "app/ApplicationManager.h"
#include "app/screens/GameStateManager.h"
#include "app/screens/QuorinSceneManager.h"
#include "data/localisation/Localise.h"
#include "data/records/Account.h"
#include "data/records/MarketItem.h"
#include "data/rooms/DataRoomMarketItems.h"
#include "data/store/DataManager.h"
#include "economy/market/FeaturedMarketTabLayout.h"
#include "economy/market/GemPurchasePanelLayout.h"
#include "economy/market/MarketItemLayout.h"
#include "economy/market/MarketSceneLayout.h"
#include "economy/market/PurchaseLayout.h"
#include "economy/store/StoreManager.h"
#include "engine/time/Random.h"
#include "home/tutorial/TutorialManager.h"
#include "link/net/WorldNetworkManager.h"
#include "signin/EventTrackingManager.h"
#include "ui/GuiManager.h"
#include "ui/dialogs/DialogManager.h"

namespace Kestrom {
namespace {

// Callers use the result without a null check, so both rooms must exist before the market is
// created or enabled.
DataRoomMarketItems* MarketRoom(const char* parName) {
    return DataManager::Get().GetRoom<DataRoomMarketItems>(parName);
}

// Ownership is looked up by id in a separate room and not read from the item, so a tile has to be
// given the answer again whenever that room changes.
bool IsOwned(const MarketItem& parItem) {
    return MarketRoom(DataManager::DATAROOM_NAME_ID_OWNED_MARKET_ITEMS)->Contains(parItem.id);
}

template <class Tile>
Tile* MakeTile(QQmlComponent* parTemplate, QQuickItem* parParent) {
    return &engine::Require(engine::Instantiate<Tile>(parTemplate, parParent), "market tile");
}

} // namespace

// Read by the tiles when the store supplies no symbol of its own. They look it up with value(), so
// a currency not listed here gives an empty text and no error.
const QMap<MarketCurrency, QString> MarketLayout::currencySymbols{
    {MarketCurrency::EUR, "€"}, {MarketCurrency::USD, "$"}, {MarketCurrency::GBP, "£"}, {MarketCurrency::RUB, "₽"}};

// Gives null while there is no scene manager, or when the market scene is not there as a
// MarketSceneLayout, so callers must check the result.
MarketLayout* MarketSceneLayout::GetMarketLayout() {
    if (!ApplicationManager::quorinSceneManager)
        return nullptr;
    const auto* locRoot = qobject_cast<MarketSceneLayout*>(QuorinSceneManager::Get().GetSceneLayout(SceneType::MARKET));
    return locRoot ? locRoot->marketLayout.data() : nullptr;
}

// Adds an item once. This matters for the featured page, whose list is not cleared between loads:
// without the check, each load would add its items again.
void MarketPageLayout::AddItem(MarketItem* parMarketItem) {
    if (std::ranges::none_of(items, [&](const QPointer<MarketItem>& parItem) { return parItem == parMarketItem; }))
        items.append(parMarketItem);
}

// Shows a tile for each visible item, making it on first use and finding it again by item id
// later. It does not hide the tiles of items it skips; that is the work of ResetLayout, which
// MarketLayout::Initialise calls beforehand.
void MarketPageLayout::Initialise() {
    QQuickItem* locPrevious = nullptr;
    for (const QPointer<MarketItem>& locItem : std::as_const(items)) {
        if (!locItem || !locItem->isVisible)
            continue;
        // A reference into the map: an unknown id gets an empty entry here, and the new tile
        // assigned below is thereby stored for the next refresh.
        QPointer<MarketItemLayout>& locTile = marketItemLayouts[locItem->id];
        if (!locTile)
            locTile = &engine::Require(engine::Instantiate<MarketItemLayout>(marketLayout->marketItemLayoutTemplate,
                                                                             pageDock, {{"visible", false}}),
                                       "market tile");
        // The grid lays its tiles out in the order of its children, which is the order of the items.
        if (locPrevious)
            locTile->stackAfter(locPrevious);
        // Remembers the last tile placed and not the last item, so skipped items do not break the
        // chain of stackAfter calls.
        locPrevious = locTile;
        locTile->setScale(1);
        // The item is set while a new tile is still hidden, so that the tile already has an item
        // to draw and follow when it is shown.
        locTile->SetMarketItem(locItem, IsOwned(*locItem), true);
        engine::SetActive(locTile, true);
    }
}

// Only hides the tiles. They stay in the map, and Initialise shows again those whose items are
// still visible.
void MarketPageLayout::ResetLayout() {
    for (const QPointer<MarketItemLayout>& locTile : std::as_const(marketItemLayouts))
        engine::SetActive(locTile, false);
}

bool MarketPageLayout::HasVisibleItem() const {
    return std::ranges::any_of(items,
                               [](const QPointer<MarketItem>& parItem) { return parItem && parItem->isVisible; });
}

void MarketFeaturePageLayout::ResetLayout() {
    for (auto* locTile : std::as_const(featuredItemLayouts))
        engine::SetActive(locTile, false);
    for (const QPointer<MarketItemLayout>& locTile : promotedItemLayouts)
        engine::SetActive(locTile, false);
}

// Takes a slot index from 0, whereas promotedPosition counts from 1. The tile is made in the
// slot's dock on first use and reused for whatever item takes the slot later.
MarketItemLayout* MarketFeaturePageLayout::GetPromotedItemLayout(int parPromotedOrder) {
    QPointer<MarketItemLayout>& locTile = promotedItemLayouts.at(parPromotedOrder);
    if (!locTile)
        locTile = MakeTile<MarketItemLayout>(marketLayout->marketItemLayoutTemplate,
                                             promotedItemDocks.value(parPromotedOrder));
    engine::SetActive(locTile, true);
    return locTile;
}

// Works in three passes: items with a promoted position take their slots, random items fill the
// slots left over, and the slider gets its slides in order. An item may be both promoted and on
// the slider.
void MarketFeaturePageLayout::Initialise() {
    QList<MarketItem*> locSliderItems;
    QSet<qint64> locPromoted;
    std::array<bool, PROMOTED_SLOT_COUNT> locIsTaken{};
    for (const QPointer<MarketItem>& locItem : std::as_const(items)) {
        if (!locItem)
            continue;
        locItem->DetachObservers();
        if (locItem->sliderPosition > 0)
            locSliderItems.append(locItem);
        if (locItem->promotedPosition > 0 && locItem->isVisible) {
            // Recorded before the range check, so an item whose position lies beyond the slots is
            // also kept out of the random draw.
            locPromoted.insert(locItem->id);
            // The page has six slots: a later position has no place.
            if (locItem->promotedPosition > PROMOTED_SLOT_COUNT)
                continue;
            // Position 3 takes slot 2. If two items claim the same position, they share one tile
            // and the later one in the list is shown.
            const int locSlot = locItem->promotedPosition - 1;
            locIsTaken[locSlot] = true;
            MarketItemLayout* locTile = GetPromotedItemLayout(locSlot);
            locTile->marketItem = locItem;
            locTile->isOwned = IsOwned(*locItem);
            locTile->isInteractable = true;
            locTile->UpdateFields();
        }
    }

    for (int locSlot = 0; locSlot < PROMOTED_SLOT_COUNT; ++locSlot) {
        if (locIsTaken[locSlot])
            continue;
        // Candidates come from the whole market and not only from this page's items. They must be
        // visible, not owned, not promoted already, and of a type other than ACT, GEM and NONE.
        QList<MarketItem*> locCandidates;
        for (MarketItem* locItem : MarketRoom(DataManager::DATAROOM_NAME_ID_MARKET)->GetDatas())
            if (locItem->isVisible &&
                !QList{MarketItemType::ACT, MarketItemType::GEM, MarketItemType::NONE}.contains(locItem->itemType) &&
                !IsOwned(*locItem) && !locPromoted.contains(locItem->id))
                locCandidates.append(locItem);
        // Fewer items than slots: the slot stays empty.
        if (locCandidates.isEmpty())
            continue;
        // The draw is repeated on each call, so the fillers may change after a reload. Recording
        // the chosen id keeps the same item from filling a second slot.
        MarketItem* locChosen = locCandidates[engine::random::Range(0, int(locCandidates.size()))];
        locPromoted.insert(locChosen->id);
        GetPromotedItemLayout(locSlot)->SetMarketItem(locChosen, false, true);
    }

    // Stable, so slides with the same position keep the order in which the items were added.
    std::ranges::stable_sort(locSliderItems, {}, &MarketItem::sliderPosition);
    QList<QQuickItem*> locSlides;
    for (MarketItem* locItem : std::as_const(locSliderItems)) {
        // Items of type LINK get no slide, even when they have a slider position.
        if (locItem->itemType == MarketItemType::LINK)
            continue;
        FeaturedMarketItemLayout*& locTile = featuredItemLayouts[locItem->id];
        if (!locTile)
            locTile = MakeTile<FeaturedMarketItemLayout>(marketLayout->featuredMarketItemLayoutTemplate, this);
        engine::SetActive(locTile, true);
        locTile->marketItem = locItem;
        locTile->isOwned = IsOwned(*locItem);
        locTile->isInteractable = true;
        locTile->UpdateFields();
        locSlides.append(locTile);
    }
    // Passed on even when empty, so the slider does not keep slides from an earlier load.
    featuredItemsSlider->Initialize(locSlides);
}

// The pages get their pointer to this layout before Initialise runs, because they take their tile
// templates from it when they build tiles. For two pages of one type, the first is the one
// ShowPage finds.
void MarketLayout::OnCreate() {
    activateCouponButton->AddClickListener(this, &MarketLayout::OnActivateCouponButton);
    engine::Subscribe(couponInput.data(), &MobileFriendlyTextInput::onKeyboardEnter, this,
                      &MarketLayout::OnActivateCouponButton);
    if (gemShopButton)
        gemShopButton->AddClickListener(this, &MarketLayout::OnGemShopButton);
    featurePage->marketLayout = this;
    for (MarketPageLayout* locPage : std::as_const(pageLayouts)) {
        locPage->marketLayout = this;
        if (marketTabPages.contains(locPage->marketItemType))
            engine::Log::Warning("The market has two pages of " + engine::EnumName(locPage->marketItemType));
        else
            marketTabPages.insert(locPage->marketItemType, locPage);
    }
    Initialise();
}

// A change in the market room reloads everything, since items may come, go or move between pages.
// A change in the owned room alters only the marks on tiles, so redrawing the current page is
// enough.
void MarketLayout::OnEnable() {
    RecordRoom* locMarket = MarketRoom(DataManager::DATAROOM_NAME_ID_MARKET);
    for (const auto locEvent : {&RecordRoom::onAdd, &RecordRoom::onRemove})
        WhileEnabled(engine::Subscribe(locMarket, locEvent, this, &MarketLayout::Initialise));
    RecordRoom* locOwned = MarketRoom(DataManager::DATAROOM_NAME_ID_OWNED_MARKET_ITEMS);
    for (const auto locEvent : {&RecordRoom::onAdd, &RecordRoom::onRemove})
        WhileEnabled(engine::Subscribe(locOwned, locEvent, this, &MarketLayout::UpdateCurrentPage));
    if (ApplicationManager::eventTrackingManager)
        ApplicationManager::eventTrackingManager->TrackScreenVisitEvent(EventTrackingManager::ScreenType::SHOP_SCREEN);
    // The market opens on the featured page each time it is enabled, whichever page was shown
    // last.
    ShowFeaturedPage();
    if (engine::Require(DataManager::Get().GetYouAccount(), "account").annuityDueDays > 0)
        ApplicationManager::worldNetworkManager->SendCommand("claimAnnuity");
}

// The buy dialog is reached through GuiManager and is not part of this layout, so it is closed
// explicitly when the market goes away.
void MarketLayout::OnDisable() {
    for (MarketItem* locItem : MarketRoom(DataManager::DATAROOM_NAME_ID_MARKET)->GetDatas())
        locItem->DetachObservers();
    if (PurchaseLayout* locDialog = GuiManager::Get().GetPurchaseLayout())
        locDialog->Hide();
}

// The old tiles are hidden first, so that items which have since become invisible do not linger.
// The pages are filled in the callback and not here; the loading screen stays up until one of the
// two callbacks takes it down.
void MarketLayout::Initialise() {
    featurePage->ResetLayout();
    for (MarketPageLayout* locPage : std::as_const(pageLayouts))
        locPage->ResetLayout();
    engine::SetActive(loadingScreen, true);
    StoreManager::Get().LoadProducts(
        this, [this] { PopulateMarketItems(); },
        [this](engine::InitializationFailureReason parReason) { OnProductsLoadingFailed(parReason); });
}

void MarketLayout::PopulateMarketItems() {
    QList<MarketItem*> locItems = MarketRoom(DataManager::DATAROOM_NAME_ID_MARKET)->GetDatas();
    // All pages receive their items in this order, and the tiles are stacked by it. Items with
    // equal positions keep the order of the room.
    std::ranges::stable_sort(locItems, {}, &MarketItem::pagePosition);
    for (MarketItem* locItem : std::as_const(locItems))
        if (locItem->sliderPosition > 0 || locItem->promotedPosition > 0)
            featurePage->AddItem(locItem);
    featurePage->Initialise();
    // Every page gets its list before any page is shown, because UpdateTabs looks through the
    // items of all of them. The tiles of a page are built only when ShowPage opens it.
    for (MarketPageLayout* locPage : std::as_const(pageLayouts)) {
        locPage->items.clear();
        for (MarketItem* locItem : std::as_const(locItems))
            if (locItem->itemType == locPage->marketItemType)
                locPage->AddItem(locItem);
    }
    // Returns to the page that was open before the reload, provided it still has something to
    // show. NONE is normally no page's type, so value() gives null and the featured page is
    // chosen.
    const MarketPageLayout* locCurrent = marketTabPages.value(currentPage);
    if (locCurrent && locCurrent->HasVisibleItem())
        ShowPage(currentPage);
    else
        ShowFeaturedPage();
    engine::SetActive(loadingScreen, false);
    TutorialManager::StartIfDue(TutorialManager::StoryType::TUTORIAL_STORY_SHOP);
}

// Without products there is nothing to sell, so confirming the prompt leads back home. The loading
// screen is lowered here because PopulateMarketItems does not run on this path.
void MarketLayout::OnProductsLoadingFailed(engine::InitializationFailureReason parReason) {
    engine::Log::Warning("Could not initialise the marketplace: " + StoreManager::ReasonName(parReason));
    engine::SetActive(loadingScreen, false);
    GuiManager::Get().GetDialogManager()->ShowOkPrompt(
        Localise("MARKET_TRANSACTION_PURCHASING_UNAVAILABLE"),
        [] { GameStateManager::Get().HandleMessage(MessageType::GO_TO_HOME); }, true);
}

// Reloads after a purchase so that prices and owned marks are drawn afresh, but only while the
// market is on screen.
void MarketLayout::OnTransactionCompleted() {
    errorPanelLayout->SetActive(false);
    if (IsActiveAndEnabled())
        Initialise();
}

// Serves both the button and the keyboard's enter key. Surrounding spaces are removed, so " AB12 "
// is sent as "AB12"; an empty text, or one with a '|' or a line break inside, sends nothing and
// shows no message.
void MarketLayout::OnActivateCouponButton() {
    const QString locSerial = couponInput->text->trimmed();
    if (locSerial.isEmpty() || locSerial.contains('|') || locSerial.contains('\n') || locSerial.contains('\r'))
        return;
    WorldNetworkManager& locWorld = *ApplicationManager::worldNetworkManager;
    // The parameter has to be appended before SendCommand, or the command would go out without its
    // serial.
    locWorld.AppendParameter("serial", locSerial);
    locWorld.SendCommand("activateCoupon");
}

// Opened from the shop's own button and not for a shortage of gems, so there is no item to return
// to afterwards.
void MarketLayout::OnGemShopButton() {
    if (GemPurchasePanelLayout* locGems = GuiManager::Get().GetGemPurchasePanelLayout())
        locGems->Show(false, nullptr);
}

// currentPage is set before UpdateTabs, which compares it with each tab's type to mark the current
// one.
void MarketLayout::ShowFeaturedPage() {
    HideAllPages();
    engine::SetActive(featurePage, true);
    currentPage = MarketItemType::NONE;
    UpdateTabs();
}

void MarketLayout::ShowPage(MarketItemType parMarketItemType) {
    if (parMarketItemType == MarketItemType::NONE)
        return ShowFeaturedPage();
    // Looked up before anything is hidden, so a type without a page leaves the present page and
    // its tabs as they are.
    MarketPageLayout* locPage = marketTabPages.value(parMarketItemType);
    if (!locPage) {
        engine::Log::Warning("The market has no page of " + engine::EnumName(parMarketItemType));
        return;
    }
    HideAllPages();
    engine::SetActive(locPage, true);
    // Run on each visit and not just the first, so tiles pick up the present ownership.
    // UpdateCurrentPage relies on this by simply showing the same page again.
    locPage->Initialise();
    currentPage = parMarketItemType;
    UpdateTabs();
}

void MarketLayout::HideAllPages() {
    engine::SetActive(featurePage, false);
    for (MarketPageLayout* locPage : std::as_const(pageLayouts))
        engine::SetActive(locPage, false);
}

// The featured page is left alone: NONE means that it is open, and drawing it again would also
// draw new random items for its free slots.
void MarketLayout::UpdateCurrentPage() {
    if (currentPage != MarketItemType::NONE)
        ShowPage(currentPage);
}

// One tab for the featured page and one for each page with something to show, in the order of the pages.
void MarketLayout::UpdateTabs() {
    // Hides the tabs of the last call and starts a new list. The tabs themselves stay in
    // tabLayouts, one for each type, and are shown again below if their page still has a visible
    // item.
    for (const QPointer<FeaturedMarketTabLayout>& locTab : std::as_const(shownTabs))
        engine::SetActive(locTab, false);
    shownTabs.clear();
    QList<std::pair<MarketItemType, MarketItem*>> locTabs;
    for (const MarketPageLayout* locPage : std::as_const(pageLayouts)) {
        // The first visible item of a page stands for it on its tab; a page without one gets no
        // tab.
        const auto locFirst = std::ranges::find_if(
            locPage->items, [](const QPointer<MarketItem>& parItem) { return parItem && parItem->isVisible; });
        if (locFirst != locPage->items.end())
            locTabs.append({locPage->marketItemType, locFirst->data()});
    }
    // A lone tab would lead nowhere.
    if (locTabs.isEmpty() || !featuredMarketTabLayoutTemplate)
        return;
    // The featured tab comes first and has no item. With visible items on two of three pages,
    // three tabs are shown: the featured one and those two.
    locTabs.prepend({MarketItemType::NONE, nullptr});
    for (const auto& [locType, locItem] : std::as_const(locTabs)) {
        QPointer<FeaturedMarketTabLayout>& locTab = tabLayouts[locType];
        if (!locTab)
            locTab = MakeTile<FeaturedMarketTabLayout>(featuredMarketTabLayoutTemplate, tabDock);
        // Reused tabs keep their old place among the children, so each is moved behind the one
        // before it to match the order of the pages.
        if (!shownTabs.isEmpty())
            locTab->stackAfter(shownTabs.last());
        locTab->InitialiseLayout(locItem, this, locType);
        locTab->isCurrentPage = locType == currentPage;
        engine::SetActive(locTab, true);
        shownTabs.append(locTab);
    }
}

} // namespace Kestrom
