/*
 * Shows the player's cards of one colour as a scrolling grid, narrowed by search text, cost and
 * gold toggles. `Initialise` sorts the cards into a list per colour once; any change of filter
 * then ends in `UpdateFilter`, which rebuilds the light cells for the cards that pass. On each
 * frame the cells in view borrow a costly card face from a pool and those out of view give theirs
 * back, so faces are bounded by what is visible and not by the size of the collection. Quantities
 * and availability are refreshed in place, without rebuilding the grid.
 */
#include "collection/browser/CardCollectionLayout.h"

#include "app/screens/GameStateManager.h"
#include "collection/browser/CollectionLayout.h"
#include "collection/card_face/CardZoomLayout.h"
#include "collection/editor/DeckContentLayout.h"
#include "data/Utils.h"
#include "data/cards/Card.h"
#include "data/cards/CardTextUtils.h"
#include "data/localisation/Localise.h"
#include "data/rooms/DeckRooms.h"
#include "data/store/DataManager.h"
#include "engine/log/Log.h"
#include "engine/text/Convert.h"
#include "engine/text/Label.h"
#include "ui/kit/MobileFriendlyTextInput.h"
#include "ui/kit/ScrollView.h"
#include "ui/kit/Toggle.h"
#include "ui/small_screen/MobileFriendlyTransformManager.h"
#include "ui/widgets/QuorinButtonDock.h"

#include <QRegularExpression>

using namespace engine;

namespace Kestrom {
namespace {

// Highest cost with its own toggle; dearer cards share it, so costs 7, 8 and 12 all answer to
// index 7.
constexpr int MAX_COST_BUCKET = 7;
// Column count, cell positions and content height must all use this same factor, or cells overlap
// or the scroll range is wrong.
constexpr double MOBILE_CELL_SCALE = 1.2;

class RarityCardFilterKeyword : public CardFilterKeyword {
public:
    explicit RarityCardFilterKeyword(ItemRarity parRarity) : itemRarity(parRarity) {}
    bool IsCardMatching(const Card& parCard) const override { return parCard.rarity == itemRarity; }
    ItemRarity itemRarity;
};

class CardTypeFilterKeyword : public CardFilterKeyword {
public:
    explicit CardTypeFilterKeyword(CardType parType) : cardType(parType) {}
    bool IsCardMatching(const Card& parCard) const override { return parCard.type == cardType; }
    CardType cardType;
};

/// A word of the player's language between word boundaries. The word is escaped: a language may put anything in it.
QRegularExpression KeywordExpression(const QString& parKeyword) {
    // The boundaries keep a keyword from matching inside a longer word: "rare" is found in "rare
    // dragon" but not in "rarely".
    return QRegularExpression("\\b" + QRegularExpression::escape(parKeyword.toLower()) + "\\b",
                              QRegularExpression::CaseInsensitiveOption);
}

QString ExpandedText(const Card& parCard) {
    // A text whose keywords cannot be converted is searched in its raw form, so that one such card
    // does not abort the whole filter.
    try {
        return CardTextUtils::ConvertKeywords(parCard.GetText());
    } catch (const Failure&) {
        return parCard.GetText();
    }
}

} // namespace

bool CardFilterKeyword::AppliesTo(const QString& parSearch) const {
    // An empty keyword is refused first, because the expression would be left with only its word
    // boundaries and match nearly any search.
    return !keyword.isEmpty() && KeywordExpression(keyword).match(parSearch).hasMatch();
}

// Removes every occurrence and trims the ends, so "rare dragon" without "rare" leaves "dragon" for
// the next keyword or the text search.
QString CardFilterKeyword::RemovedFrom(const QString& parSearch) const {
    return QString(parSearch).remove(KeywordExpression(keyword)).trimmed();
}

void ProxyLayout::Initialise(CardCollectionLayout* parGrid, Card* parCard) {
    grid = parGrid;
    card = parCard;
}

// Gives the face back to the grid's pool and forgets it. The pointer must be cleared, as the pool
// may lend that face to another cell next. Calling it on a cell without a face is harmless.
void ProxyLayout::ResetLayout() {
    if (content)
        grid->ReturnLayout(content);
    content = nullptr;
    isFilled = false;
}

// Called for each cell on every frame. The first visible frame borrows a face, the second fills
// it, later ones change nothing, and leaving the view returns it.
void ProxyLayout::Follow(bool parIsVisible) {
    if (!parIsVisible)
        return ResetLayout();
    if (!content) {
        content = grid->GetLayout(card);
        return;
    }
    // A face is filled one frame after it was lent, so that cells that only flash past cost nothing.
    if (!isFilled)
        Fill();
}

void ProxyLayout::Fill() {
    // Set before the rest, since `UpdateQuantity` and `UpdateCraftMode`, called below, return
    // early while the cell is not filled.
    isFilled = true;
    Log::Info(card->referenceName);
    CollectionLayout* locScreen = grid->collectionLayout;
    DeckContentLayout* locPanel = locScreen ? locScreen->deckContentLayout.data() : nullptr;
    content->deckContentPanel = locPanel;
    content->cardZoomLayout = locPanel ? locPanel->cardZoomLayout.data() : nullptr;
    // A face from the pool still hangs under the cell that last filled it, so it is moved here and
    // its scale and position are reset. Enlargement on mobile comes from the cell's own scale.
    SetParent(content, this);
    content->setScale(1);
    content->setPosition({});
    content->SetData(card);
    UpdateQuantity();
    if (locScreen)
        locScreen->UpdateCardAvailability();
    if (locPanel && !locPanel->collectionLayout)
        locPanel->collectionLayout = locScreen;
    UpdateCraftMode(locScreen && locScreen->IsCrafting() ? CraftMode::CARD : CraftMode::NONE);
    // Shown last, so that a reused face does not appear with its previous card.
    content->SetActive(true);
}

void ProxyLayout::UpdateQuantity() {
    if (!content || !isFilled)
        return;
    int locQuantity = grid->GetCollection()->GetItem(card).count;
    // While a deck is edited the face shows what is left to add: three owned and two in the deck
    // give 1.
    if (grid->GetMode() == CardCollectionLayout::Mode::DECK_EDITION && grid->collectionLayout &&
        grid->collectionLayout->deckContentLayout) {
        locQuantity -= grid->collectionLayout->deckContentLayout->GetDataRoomDeck()->GetItem(card).count;
    }
    content->SetQuantity(locQuantity);
}

void ProxyLayout::UpdateAvailability(bool parIsAvailable) {
    if (!content || !isFilled)
        return;
    content->SetIsAvailable(parIsAvailable);
    // Availability changes when the deck does, and so does the number left, hence both are
    // refreshed together.
    UpdateQuantity();
}

void ProxyLayout::UpdateCraftMode(CraftMode parMode) {
    if (!content || !isFilled)
        return;
    content->SetCraftMode(parMode);
    content->UdpateMode(CardLayout::DisplayMode::COLLECTION);
}

CardCollectionLayout::~CardCollectionLayout() = default;

void CardCollectionLayout::OnCreate() {
    // Keeps a collection that was set beforehand and otherwise takes the player's own.
    if (!dataRoomCollection)
        dataRoomCollection = DataManager::Get().GetCollection();
    for (CardColorButton* locTab : colorFilterButtons) {
        buttons.insert(locTab->first, locTab->second);
        Subscribe(locTab->second.data(), &Clickable::onClick, this,
                  [this, locButton = locTab->second.data()] { SelectFilterButton(locButton); });
    }
    for (Toggle* locToggle : quorinSearchToggles)
        Subscribe(locToggle, &Toggle::onValueChanged, this, &CardCollectionLayout::UpdateCostFilters);
    Subscribe(searchField, &MobileFriendlyTextInput::onValueChanged, this, &CardCollectionLayout::OnSearchFieldChanged);
    goToShopButton->AddClickListener(this, &CardCollectionLayout::OnMarketShortcutButtonClick);
    // Gold cards are shown from the start. The toggle is set silently and before subscribing, so
    // no filtering runs before the lists exist.
    goldCardFilterToggle->SetIsOnWithoutNotify(true);
    Subscribe(goldCardFilterToggle, &Toggle::onValueChanged, this, &CardCollectionLayout::UpdateFilter);
}

void CardCollectionLayout::OnEnable() {
    WhileEnabled(Subscribe(dataRoomCollection, &ItemRoom::onAddItem, this, &CardCollectionLayout::OnCollectionItem));
    WhileEnabled(Subscribe(dataRoomCollection, &ItemRoom::onRemoveItem, this, &CardCollectionLayout::OnCollectionItem));
}

// Fills the keywords once, in the player's language; the words are not translated again on later
// calls.
void CardCollectionLayout::BuildKeywords() {
    if (!cardFilterKeywords.empty())
        return;
    const std::pair<const char*, ItemRarity> RARITIES[]{{"ITEM_RARITY_COMMON", ItemRarity::COMMON},
                                                        {"ITEM_RARITY_RARE", ItemRarity::RARE},
                                                        {"ITEM_RARITY_EPIC", ItemRarity::EPIC},
                                                        {"ITEM_RARITY_LEGENDARY", ItemRarity::LEGENDARY}};
    for (const auto& [locKey, locRarity] : RARITIES) {
        cardFilterKeywords.push_back(std::make_unique<RarityCardFilterKeyword>(locRarity));
        cardFilterKeywords.back()->keyword = Localise(locKey);
    }
    for (const CardType locType : {CardType::CREATURE, CardType::STRUCTURE, CardType::EVENT}) {
        cardFilterKeywords.push_back(std::make_unique<CardTypeFilterKeyword>(locType));
        cardFilterKeywords.back()->keyword = Localise(EnumName(locType));
    }
}

void CardCollectionLayout::BuildTabLists() {
    if (!sortedCards.isEmpty())
        return;
    for (const Kestrom::Item& locItem : dataRoomCollection->GetItems()) {
        // Cards of the pandora colour get no place in any tab.
        if (!locItem.card || locItem.card->color == CardColor::pandora)
            continue;
        // A card with several colours is listed under each of them, so it turns up in more than
        // one tab.
        for (const CardColor locColor : locItem.card->GetColors())
            sortedCards[locColor].append(locItem.card);
    }
    // Sorted once here, so that `UpdateFilter` can walk a list in display order without sorting on
    // every keystroke.
    for (QList<Card*>& locList : sortedCards)
        std::ranges::stable_sort(locList,
                                 [](const Card* parX, const Card* parY) { return Card::CompareCard(parX, parY) < 0; });
}

// The order matters: selecting the tab runs `UpdateFilter`, which reads the mode, the keywords and
// the colour lists, so all three are set before it.
void CardCollectionLayout::Initialise(Mode parMode) {
    currentMode = parMode;
    BuildKeywords();
    BuildTabLists();
    engine::SetActive(marketShortcutPanel, false);
    engine::SetActive(noSearchResultPanel, false);
    SelectFilterButton(buttons.value(selectedCardColor));
    UpdateCards(parMode == Mode::CRAFT ? CraftMode::CARD : CraftMode::NONE);
}

// The edited deck, or null outside deck edition or when its panel is absent. Callers take null to
// mean that no deck restricts or adds cards.
DataRoomDeck* CardCollectionLayout::DeckRoom() const {
    if (currentMode != Mode::DECK_EDITION || !collectionLayout || !collectionLayout->deckContentLayout)
        return nullptr;
    return collectionLayout->deckContentLayout->GetDataRoomDeck();
}

// Makes one tab current and refilters. The current tab is made non-interactable so it cannot be
// clicked again, and toggles are set silently to avoid extra change signals. A button that is not
// among the tabs leaves the colour as it was.
void CardCollectionLayout::SelectFilterButton(Clickable* parButton) {
    for (const auto& [locColor, locButton] : buttons.asKeyValueRange()) {
        locButton->interactable = locButton != parButton;
        if (auto* locTab = qobject_cast<Toggle*>(locButton))
            locTab->SetIsOnWithoutNotify(locButton == parButton);
        if (locButton == parButton)
            selectedCardColor = locColor;
    }
    UpdateFilter();
}

void CardCollectionLayout::UpdateCostFilters() {
    activeCostFilters.clear();
    // A toggle's position in the list is the cost it stands for. With none on, the list stays
    // empty and cost does not filter at all.
    for (int locIndex = 0; locIndex < quorinSearchToggles.size(); ++locIndex)
        if (quorinSearchToggles[locIndex]->isOn)
            activeCostFilters.append(locIndex);
    UpdateFilter();
}

void CardCollectionLayout::OnSearchFieldChanged() {
    const qsizetype locLength = searchField->text->size();
    // Text that is too short leaves the grid as it is, while clearing the field brings all cards
    // back. Only typing is held back this way: a change of tab or toggle filters by whatever the
    // field holds.
    if (locLength == 0 || locLength >= MIN_SEARCH_TEXT_LENGTH)
        UpdateFilter();
}

void CardCollectionLayout::EnableGoldCardFilter(bool parIsOn) {
    goldCardFilterToggle->isOn = parIsOn;
}

// Each keyword found in the search must fit the card and is then cut out; what remains must occur
// in the name or the expanded text. Where the words are "rare" and "epic", "rare dragon" asks for
// rare cards mentioning "dragon", and "rare epic" matches nothing, since a card has one rarity.
bool CardCollectionLayout::PassesSearch(const Card& parCard, const QString& parSearch) const {
    QString locRemainder = parSearch;
    for (const auto& locKeyword : cardFilterKeywords) {
        if (!locKeyword->AppliesTo(locRemainder))
            continue;
        if (!locKeyword->IsCardMatching(parCard))
            return false;
        locRemainder = locKeyword->RemovedFrom(locRemainder);
    }
    return Utils::ContainsCaseInsensitive(parCard.GetName(), locRemainder) ||
           Utils::ContainsCaseInsensitive(ExpandedText(parCard), locRemainder);
}

void CardCollectionLayout::UpdateFilter() {
    if (!sortedCards.contains(selectedCardColor))
        return CleanPanel();
    // Returns the current cells to the free list first, so the loop below can reuse them.
    CleanPanel();
    const DataRoomDeck* locDeck = DeckRoom();
    const QString locSearch = searchField->text;
    const bool locShowsGold = goldCardFilterToggle->isOn;
    int locOwnedOrUsed = 0;
    for (Card* locCard : sortedCards[selectedCardColor]) {
        const int locCount = dataRoomCollection->GetItem(locCard).count;
        const bool locIsInDeck = locDeck && locDeck->HasItem(locCard);
        // Counted before any filter, so it tells whether the player has anything in this colour,
        // whatever the search or toggles hide.
        if (locCount > 0 || locIsInDeck)
            ++locOwnedOrUsed;
        if (locCard->IsGold() && !locShowsGold)
            continue;
        // Unowned cards appear only in craft mode, except those already in the edited deck, which
        // must stay visible there.
        if (currentMode != Mode::CRAFT && locCount <= 0 && !locIsInDeck)
            continue;
        if (!locSearch.isEmpty() && !PassesSearch(*locCard, locSearch))
            continue;
        const int locCost = locCard->GetCosts().value(Currency::quorin);
        // Dearer cards are folded into the last bucket before the lookup: a cost of 9 is looked up
        // as 7. A negative cost fails as soon as any cost toggle is on.
        if (!activeCostFilters.isEmpty() &&
            (locCost < 0 || !activeCostFilters.contains(std::min(locCost, MAX_COST_BUCKET))))
            continue;

        ProxyLayout* locCell = freeProxyLayouts.isEmpty() ? CreateNode<ProxyLayout>(cardScrollPanel->content, "cell")
                                                          : freeProxyLayouts.takeLast();
        locCell->setParentItem(cardScrollPanel->content);
        locCell->setScale(MobileFriendlyTransformManager::IsMobile() ? MOBILE_CELL_SCALE : 1);
        // The cell must grow from its top left corner, because `Place` computes that corner for
        // the scaled size.
        locCell->setTransformOrigin(QQuickItem::TopLeft);
        locCell->Initialise(this, locCard);
        // The cell is not yet in the list, so the list's size is the index of this cell.
        Place(locCell, int(cells.size()));
        locCell->SetActive(true);
        cells.append(locCell);
        // Keyed by card for `OnCollectionItem`, which must find the cell of a changed card without
        // a search.
        proxyLayouts.insert(locCard, locCell);
    }
    cellCount = int(cells.size());
    // A part-filled last row still needs its full height: 11 cells in 5 columns make 3 rows.
    const double locRows = std::ceil(double(cells.size()) / Columns());
    cardScrollPanel->content->setHeight(
        topMargin + locRows * cellHeight * (MobileFriendlyTransformManager::IsMobile() ? MOBILE_CELL_SCALE : 1));

    engine::SetActive(noSearchResultPanel, false);
    // Tells two kinds of empty grid apart: the filters hid everything, or the player has no card
    // of this colour. Only the second points to the shop, and craft mode never does, as it lists
    // unowned cards too.
    if (locOwnedOrUsed > 0 || currentMode == Mode::CRAFT) {
        engine::SetActive(marketShortcutPanel, false);
        engine::SetActive(noSearchResultPanel, cells.isEmpty());
    } else {
        ShowMarketShortcutButton(selectedCardColor);
    }
}

int CardCollectionLayout::Columns() const {
    const double locScale = MobileFriendlyTransformManager::IsMobile() ? MOBILE_CELL_SCALE : 1;
    // At least 1, even before the content has a width, because callers divide by it. A width of
    // 1000 with cells 150 wide scaled by 1.2 gives 1000 / 180, so 5 columns.
    return std::max(1, int(cardScrollPanel->content->width() / (cellWidth * locScale)));
}

void CardCollectionLayout::Place(ProxyLayout* parCell, int parIndex) const {
    const double locScale = MobileFriendlyTransformManager::IsMobile() ? MOBILE_CELL_SCALE : 1;
    const int locColumns = Columns();
    // The width left over is split evenly on both sides. With 1000 wide content and five columns
    // of 180, 100 is spare and the grid starts at 50; index 7 falls in column 2 of row 1, at x =
    // 50 + 2 * 180 = 410.
    const double locSpare = cardScrollPanel->content->width() - locColumns * cellWidth * locScale;
    parCell->setSize({cellWidth, cellHeight});
    parCell->setPosition({locSpare / 2 + (parIndex % locColumns) * cellWidth * locScale,
                          topMargin + (parIndex / locColumns) * cellHeight * locScale});
}

void CardCollectionLayout::OnFrame() {
    if (cells.isEmpty())
        return;
    QQuickItem* locContent = cardScrollPanel->content;
    // The viewport is brought into the content's coordinates, where the cells' positions live, so
    // the overlap test holds at any scroll position.
    const QRectF locView = locContent->mapRectFromItem(cardScrollPanel, cardScrollPanel->boundingRect());
    // One cell's scale serves for all, since `UpdateFilter` gives them the same one. An item's
    // size does not include its scale, hence the product below.
    const double locScale = cells.first()->scale();
    for (ProxyLayout* locCell : std::as_const(cells)) {
        const QRectF locCellRect(locCell->position(), locCell->size() * locScale);
        locCell->Follow(locView.intersects(locCellRect));
    }
}

void CardCollectionLayout::UpdateCards(CraftMode parMode) {
    for (ProxyLayout* locCell : std::as_const(cells))
        locCell->UpdateCraftMode(parMode);
}

void CardCollectionLayout::UpdateCardAvailability() {
    const DataRoomDeck* locDeck = DeckRoom();
    for (ProxyLayout* locCell : std::as_const(cells)) {
        // Cells out of view have no face to update; they get their state when they are filled.
        if (!locCell->GetContent())
            continue;
        const Card* locCard = locCell->GetCard();
        const bool locFits = !locDeck || locCard->CanDeckIn(locDeck, true, maxDeckSize);
        // A card is available when at least one copy is owned and, while a deck is edited, that
        // deck can still take it.
        locCell->UpdateAvailability(locFits && dataRoomCollection->GetItem(locCard).count > 0);
    }
}

// Updates a card already on the grid. Cards without a cell are ignored here, as cells are added
// only by `UpdateFilter`.
void CardCollectionLayout::OnCollectionItem(const Kestrom::Item& parItem) {
    if (ProxyLayout* locCell = proxyLayouts.value(parItem.card)) {
        locCell->UpdateQuantity();
        UpdateCardAvailability();
    }
}

CardLayout* CardCollectionLayout::GetLayout(Card* parCard) {
    if (!parCard)
        return nullptr;
    if (!freeCardLayouts.isEmpty())
        return freeCardLayouts.takeLast();
    // Counts the faces really created; those taken from the pool do not raise it.
    ++madeCardLayouts;
    CardLayout* locFace = CardLayout::Create(cardScrollPanel->content, CardLayout::DisplayMode::COLLECTION);
    // A new face starts hidden, like a pooled one, until the cell has filled it.
    locFace->SetActive(false);
    return locFace;
}

void CardCollectionLayout::ReturnLayout(CardLayout* parFace) {
    parFace->SetActive(false);
    freeCardLayouts.append(parFace);
}

void CardCollectionLayout::CleanPanel() {
    for (ProxyLayout* locCell : std::as_const(cells)) {
        // Faces go back to their pool before the cell goes to its own, so a free cell does not
        // hold one.
        locCell->ResetLayout();
        locCell->SetActive(false);
        freeProxyLayouts.append(locCell);
    }
    cells.clear();
    proxyLayouts.clear();
    cellCount = 0;
}

// Destroys both pools. `CleanPanel` runs first so that everything in use is in them.
void CardCollectionLayout::Finalise() {
    CleanPanel();
    // Faces go before cells, because a returned face is still a child of the cell that last filled
    // it. Each list is emptied before its items are destroyed, leaving no dangling pointers in it.
    for (CardLayout* locFace : std::exchange(freeCardLayouts, {}))
        Destroy(locFace);
    for (ProxyLayout* locCell : std::exchange(freeProxyLayouts, {}))
        Destroy(locCell);
    madeCardLayouts = 0;
}

void CardCollectionLayout::ShowMarketShortcutButton(CardColor parColor) {
    // The text depends on the colour: green, for example, uses the key ending in "_GREEN".
    noFilteredCardInCollectionText->SetText(
        Localise("DECK_EDITOR_NO_FILTERED_CARD_IN_COLLECTION_" + EnumName(parColor).toUpper()));
    engine::SetActive(marketShortcutPanel, true);
}

void CardCollectionLayout::OnMarketShortcutButtonClick() {
    GameStateManager::Get().HandleMessage(MessageType::GO_TO_SHOP);
}

// Brings the row of a card to view and locks scrolling until `ResetScrollbar`. The lock applies
// even when the card has no cell in the current filter.
void CardCollectionLayout::ForceScrollTo(const Card* parCard) {
    const int locColumns = Columns();
    const auto locFound =
        std::ranges::find_if(cells, [&](const ProxyLayout* parCell) { return parCell->IsCard(parCard->id); });
    if (locFound != cells.end()) {
        // Rows count from 1 and position 1 is the first row. With 3 columns and 10 cells, the card
        // at index 7 is in row 3 of 4, so the position is 1 - 2 / 4 = 0.5.
        const double locRow = std::ceil(double(locFound - cells.begin() + 1) / locColumns);
        const double locRows = std::ceil(double(cells.size()) / locColumns);
        cardScrollPanel->SetNormalizedPosition(std::clamp(1 - (locRow - 1) / locRows, 0.0, 1.0));
    }
    cardScrollPanel->canScroll = false;
}

void CardCollectionLayout::ResetScrollbar() {
    cardScrollPanel->canScroll = true;
}

} // namespace Kestrom
