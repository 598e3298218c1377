/*
 * Shows a deck as sorted rows of cards with its size and average cost, and lets the player edit
 * it. InitialiseDeck copies the deck into the panel's own room and draws the rows; EditDeck then
 * listens to that room, so that a change there updates rows, order and statistics. The deck itself
 * keeps its cards until TakeEdit packs the name and items into a DeckEdit and that edit is saved.
 * Rows that are no longer needed are hidden and pooled. Drafts and blueprints draw their rows
 * directly, without those signals.
 */
#include "collection/editor/DeckContentLayout.h"

#include "collection/browser/CollectionLayout.h"
#include "collection/card_face/CardLayout.h"
#include "collection/card_face/CardMiniLayout.h"
#include "collection/card_face/CardZoomLayout.h"
#include "collection/editor/DeckEdit.h"
#include "data/ColorUtils.h"
#include "data/cards/Card.h"
#include "data/localisation/Localise.h"
#include "data/store/DataManager.h"
#include "engine/picture/Sprite.h"
#include "engine/scene/Stage.h"
#include "engine/text/Format.h"
#include "engine/text/Label.h"
#include "link/net/WorldNetworkManager.h"
#include "ui/kit/MobileFriendlyTextInput.h"
#include "ui/kit/ScrollView.h"
#include "ui/widgets/QuorinButtonDock.h"

using namespace engine;

namespace Kestrom {
namespace {

WorldNetworkManager& World() {
    return Require(ApplicationManager::worldNetworkManager, "world connection");
}

// These two names are localisation keys and are translated for display; other names are shown as
// they stand.
QString ShownDeckName(const QString& parName) {
    if (parName == "ARENA_RUN_DECK_NAME" || parName == "CONSTRUCTED_RUN_DECK_NAME")
        return Localise(parName);
    return parName;
}

} // namespace

void StatPanelLayout::Initialise() {
    SetActive(false);
    // Once the bars are mapped, a later call only hides the panel again.
    if (!statPanels.isEmpty())
        return;
    for (const CurrencyPanel* locPanel : currencyPanels)
        statPanels.insert(locPanel->first, locPanel->second);
    for (const CurrencyPanel* locPanel : banCurrencyPanels)
        banStatPanels.insert(locPanel->first, locPanel->second);
}

void StatPanelLayout::RefreshForDraft(const DataRoomDeck& parRoom, CardColor parBannedColor) {
    // The order matters: the first land here that a card costs gets all its copies. Two copies of
    // a card that costs 1 green and 2 red add 2 to green and nothing to red.
    static constexpr Currency LANDS[] = {Currency::human, Currency::green, Currency::blue, Currency::red,
                                         Currency::yellow};
    QMap<Currency, int> locTally;
    // Seeded with zeros so that a land without cards still reaches the last loop, which then
    // empties its bar.
    for (Currency locLand : LANDS)
        locTally.insert(locLand, 0);
    int locTotal = 0;
    for (const Kestrom::Item& locItem : parRoom.GetItems()) {
        if (!locItem.card)
            continue;
        locTotal += locItem.count;
        // A card counts for the first land that it costs, and a card of no land for the human one.
        const CostTable& locCosts = locItem.card->GetCosts();
        const auto locLand =
            std::ranges::find_if(LANDS, [&](Currency parLand) { return locCosts.value(parLand) >= 1; });
        locTally[locLand == std::end(LANDS) ? Currency::human : *locLand] += locItem.count;
    }
    SetActive(true);
    const Currency locBanned = ColorUtils::ConvertToCurrency(parBannedColor);
    for (auto locPanel = banStatPanels.cbegin(); locPanel != banStatPanels.cend(); ++locPanel)
        engine::SetActive(locPanel.value(), locPanel.key() == locBanned);
    // With 3 green copies among 12 cards the green bar fills to 0.25. An empty deck gives 0
    // instead of a division by zero.
    for (auto locLand = locTally.cbegin(); locLand != locTally.cend(); ++locLand)
        if (engine::Sprite* locBar = statPanels.value(locLand.key()))
            locBar->fillAmount = locTotal == 0 ? 0.0 : double(locLand.value()) / locTotal;
}

void StatPanelLayout::RefreshCardCount(const DataRoomDeck& parRoom, int parMaxDeckSize) {
    // The cards of Riridud that every run deck holds are neither counted nor in the average.
    int locCount = 0;
    qint64 locCost = 0;
    for (const Kestrom::Item& locItem : parRoom.GetItems())
        if (locItem.card && locItem.card->color != CardColor::pandora) {
            locCount += locItem.count;
            // Weighted by copies: 2 copies at cost 3 and 1 copy at cost 6 make 12 over 3 cards, an
            // average of 4.0.
            locCost += qint64(locItem.count) * locItem.card->GetCosts().value(Currency::quorin);
        }
    UpdateCardCountText(locCount, parMaxDeckSize);
    if (quorinAverageText)
        quorinAverageText->SetText(locCount == 0 ? QString("0") : Format("{0:F1}", double(locCost) / locCount));
    SetActive(true);
}

void StatPanelLayout::UpdateCardCountText(int parCardCount, int parMax) {
    cardCountText->SetText(FormatInvariant("{0}/{1}", parCardCount, parMax));
}

DeckContentLayout::DeckContentLayout() {
    // The room is a member, yet it may have this parent: members are destroyed before the QObject
    // base deletes its children, and by then the room has left the child list.
    tmpDataRoomDeck.setParent(this);
}

void DeckContentLayout::OnCreate() {
    if (toolsButton)
        Subscribe(toolsButton, &Clickable::onClick, this, &DeckContentLayout::ToggleDeckToolsPanel);
    if (clearButton)
        clearButton->AddClickListener(this, &DeckContentLayout::ClearDeck);
    if (deleteButton)
        deleteButton->AddClickListener(this, &DeckContentLayout::OnDeleteDeck);
    engine::SetActive(cardZoomLayout, false);
    if (statPanel)
        statPanel->Initialise();
    if (nameTextbox) {
        nameTextbox->characterLimit = DataManager::MAX_DECK_NAME_SIZE;
        nameTextbox->characterPattern = "[A-Za-z0-9 ]";
    }
}

bool DeckContentLayout::IsCrafting() const {
    return collectionLayout && collectionLayout->IsCrafting();
}

void DeckContentLayout::PickCraftCard(Card* parCard) {
    if (collectionLayout)
        collectionLayout->PickCraftCard(parCard);
}

// Null unless the collection is in deck edition, so callers must check it. The cast is needed
// because this method is const while its callers get a room that they can change.
DataRoomDeck* DeckContentLayout::GetEditedDeckRoom() const {
    if (!collectionLayout || collectionLayout->GetMode() != CollectionLayout::CollectionMode::DECK_EDITION)
        return nullptr;
    return const_cast<DataRoomDeck*>(&tmpDataRoomDeck);
}

void DeckContentLayout::DeckIn(Card* parCard) {
    if (collectionLayout)
        collectionLayout->DeckIn(parCard);
}

void DeckContentLayout::DeckOut(Card* parCard) {
    if (collectionLayout)
        collectionLayout->DeckOut(parCard);
}

// Loads a deck for display, replacing whatever the panel held. A null deck leaves it with no rows
// and an empty room.
void DeckContentLayout::InitialiseDeck(Deck* parDeck) {
    editedDeck = parDeck;
    for (CardMiniLayout* locRow : std::exchange(cardMiniLayouts, {})) {
        locRow->SetActive(false);
        freeCardMiniLayouts.append(locRow);
    }
    // Disconnected before the room is cleared and refilled; otherwise OnDeckIn would sort the rows
    // and refresh the statistics for each loaded card.
    disconnect(addConnection);
    disconnect(removeConnection);
    tmpDataRoomDeck.Clear();
    if (!parDeck)
        return;
    if (nameTextbox)
        nameTextbox->SetTextWithoutNotify(ShownDeckName(parDeck->name));
    for (const Kestrom::Item& locItem : parDeck->dataRoomDeck->GetItems()) {
        tmpDataRoomDeck.AddData(locItem.card, locItem.count);
        AddMiniLayout(locItem.card, locItem.count);
    }
    SortDeckCards();
    RefreshStats();
}

// Does the work of OnDeckIn itself, since the room's signals are connected only by EditDeck. The
// count is read back after the addition: a second copy of a card sets its existing row to 2.
void DeckContentLayout::DraftDeckIn(Card* parCard) {
    tmpDataRoomDeck.AddData(parCard, 1);
    AddMiniLayout(parCard, tmpDataRoomDeck.GetItem(parCard).count);
    SortDeckCards();
    RefreshStats();
}

void DeckContentLayout::UpdateDraftStat(CardColor parBannedColor) {
    if (!statPanel)
        return;
    statPanel->RefreshForDraft(tmpDataRoomDeck, parBannedColor);
    statPanel->RefreshCardCount(tmpDataRoomDeck, deckSize);
}

void DeckContentLayout::EditDeck(Deck* parDeck) {
    InitialiseDeck(parDeck);
    // A deck with id -1 has no number from the server yet, so there is no id to send and no
    // "editDeck" command goes out.
    if (parDeck && parDeck->id != -1) {
        parDeck->isPersisted = true;
        World().AppendParameter("deckId", QString::number(parDeck->id));
        World().SendCommand("editDeck");
    }
    // Connected last, after InitialiseDeck has filled the room, so that only later changes count
    // as edits.
    addConnection = Subscribe(&tmpDataRoomDeck, &ItemRoom::onAddItem, this, &DeckContentLayout::OnDeckIn);
    removeConnection = Subscribe(&tmpDataRoomDeck, &ItemRoom::onRemoveItem, this, &DeckContentLayout::OnDeckOut);
}

// Stops listening before it clears the room, so the rows stay as they are and OnDeckOut does not
// run for the cards that go. TakeEdit must copy the items before it calls this.
void DeckContentLayout::ExitDeck() {
    disconnect(addConnection);
    disconnect(removeConnection);
    tmpDataRoomDeck.Clear();
}

void DeckContentLayout::OnDeckIn(const Kestrom::Item& parItem) {
    if (collectionLayout)
        collectionLayout->UpdateCardAvailability();
    AddMiniLayout(parItem.card, parItem.count);
    SortDeckCards();
    RefreshStats();
}

// The item carries the copies that remain. At 1 the row just shows the new quantity; at 0 it
// leaves the map and joins the pool, where AddMiniLayout can take it for another card.
void DeckContentLayout::OnDeckOut(const Kestrom::Item& parItem) {
    if (CardMiniLayout* locRow = cardMiniLayouts.value(parItem.card)) {
        locRow->SetQuantity(parItem.count);
        if (collectionLayout)
            collectionLayout->UpdateCardAvailability();
        if (parItem.count <= 0) {
            cardMiniLayouts.remove(parItem.card);
            locRow->SetActive(false);
            freeCardMiniLayouts.append(locRow);
        }
        RefreshStats();
    } else {
        Log::Warning(
            Format("OnDeckOut cardId : {0} name : {1} not found !", parItem.card->id, parItem.card->referenceName));
    }
    if (parItem.count <= 0)
        HideCardPreview(parItem.card);
}

// Gives the card its row: the one it already has, else one from the pool, else a new one. The
// count is the total to show, not an amount to add.
CardMiniLayout* DeckContentLayout::AddMiniLayout(Card* parCard, int parCount) {
    CardMiniLayout* locRow = cardMiniLayouts.value(parCard);
    if (!locRow) {
        if (!freeCardMiniLayouts.isEmpty()) {
            locRow = freeCardMiniLayouts.takeLast();
        } else {
            locRow = Instantiate<CardMiniLayout>(rowTemplate, cardsScrollPanel->content);
            locRow->cardZoomLayout = cardZoomLayout;
        }
        cardMiniLayouts.insert(parCard, locRow);
        // A row from the pool keeps its old place among its siblings: a new entry goes last.
        locRow->setParentItem(cardsScrollPanel->content);
        // The row was just parented here, so the list has at least one entry and last() is valid.
        // The test keeps the row from being stacked after itself.
        if (const QList<QQuickItem*> locRows = cardsScrollPanel->content->childItems(); locRows.last() != locRow)
            locRow->stackAfter(locRows.last());
    }
    locRow->deckContentPanel = this;
    // Clears the click action that a blueprint may have left on a reused row.
    locRow->SetCustomOnClickAction({});
    locRow->SetData(parCard);
    locRow->SetQuantity(parCount);
    locRow->SetActive(true);
    return locRow;
}

// Puts the rows in card order by moving them among their siblings. The first row goes to the front
// and each later one directly after the row before it, so pooled rows and rows of cards outside
// the room end up behind them.
void DeckContentLayout::SortDeckCards() {
    QList<Kestrom::Item> locItems = tmpDataRoomDeck.GetItems();
    std::ranges::stable_sort(locItems, [](const Kestrom::Item& parX, const Kestrom::Item& parY) {
        return Card::CompareCard(parX, parY) < 0;
    });
    QQuickItem* locPrevious = nullptr;
    for (const Kestrom::Item& locItem : locItems) {
        if (CardMiniLayout* locRow = cardMiniLayouts.value(locItem.card)) {
            if (locPrevious)
                locRow->stackAfter(locPrevious);
            else if (const QList<QQuickItem*> locChildren = cardsScrollPanel->content->childItems();
                     !locChildren.isEmpty() && locChildren.first() != locRow)
                locRow->stackBefore(locChildren.first());
            locPrevious = locRow;
        }
    }
}

void DeckContentLayout::RefreshStats() {
    if (statPanel)
        statPanel->RefreshCardCount(tmpDataRoomDeck, deckSize);
}

QString DeckContentLayout::GetName() const {
    return nameTextbox ? nameTextbox->text->trimmed() : QString();
}

// New means that the store has no deck with this id. Ids are compared, not pointers.
bool DeckContentLayout::IsEditingNewDeck(const Deck* parDeck) const {
    return parDeck && editedDeck && parDeck->id == editedDeck->id && !DataManager::Get().GetData<Deck>(parDeck->id);
}

void DeckContentLayout::OnSaveDeck() {
    SaveDeck([this] {
        if (!collectionLayout)
            return;
        collectionLayout->ShowCollection();
        collectionLayout->AddDeckLayout(editedDeck);
    });
}

// Save returns null while a new deck waits for its number. The edited deck then stays as it was,
// and the follow-up runs all the same.
void DeckContentLayout::SaveDeck(std::function<void()> parFollowUp) {
    if (Deck* locSaved = TakeEdit()->Save()) {
        editedDeck = locSaved;
        if (collectionLayout)
            collectionLayout->ForgetEditedDeck(locSaved);
    }
    if (parFollowUp)
        parFollowUp();
}

DeckEdit* DeckContentLayout::TakeEdit() {
    // Takes its own copy of the items, so it must be built before ExitDeck empties the room. An
    // edited deck is required here. The edit belongs to the application manager and not to this
    // panel, so it can outlive the screen.
    auto* locEdit = new DeckEdit(&Require(editedDeck.data(), "edited deck"), GetName(), tmpDataRoomDeck.GetItems());
    ExitDeck();
    if (collectionLayout)
        collectionLayout->SetDeckModified(false);
    return locEdit;
}

void DeckContentLayout::OnCancelModification(std::function<void()> parFollowUp) {
    ExitDeck();
    World().SendCommand("cancelDeck");
    if (collectionLayout)
        collectionLayout->SetDeckModified(false);
    if (parFollowUp)
        parFollowUp();
}

void DeckContentLayout::ClearDeck() {
    // An empty deck sends no command and is not marked as modified, but the tools panel closes
    // either way.
    if (!tmpDataRoomDeck.IsEmpty()) {
        tmpDataRoomDeck.Clear();
        World().SendCommand("clearDeck");
        if (collectionLayout)
            collectionLayout->SetDeckModified(true);
    }
    engine::SetActive(deckToolsPanel, false);
}

void DeckContentLayout::OnDeleteDeck() {
    if (collectionLayout)
        collectionLayout->OnDeleteDeck(editedDeck);
}

void DeckContentLayout::ToggleDeckToolsPanel() {
    engine::SetActive(deckToolsPanel, !engine::IsActiveSelf(deckToolsPanel));
}

void DeckContentLayout::ShowCardPreview(Card* parCard, QPointF parRowScreenPoint) {
    if (!cardPreviewDock || !parCard)
        return;
    // Made at the first hover rather than with the screen, which never shows it at first.
    if (!cardPreview)
        cardPreview = CardLayout::Create(cardPreviewDock, CardLayout::DisplayMode::DECK_CONTENT_CARD_PREVIEW);
    cardPreview->SetData(parCard);
    cardPreview->SetActive(true);
    previewCard = parCard;
    // Placed by what is drawn, which a scaled dock makes larger than the card: centred on the row, no higher than
    // the checker and no lower than the bottom of the dock's parent.
    QQuickItem& locParent = *cardPreviewDock->parentItem();
    const QRectF locDrawn = cardPreview->mapRectToItem(&locParent, cardPreview->boundingRect());
    // The offset between the drawn top and the dock's own y. It is taken off again at the end,
    // because setY moves the dock and not the drawn edge.
    const double locAboveDock = locDrawn.top() - cardPreviewDock->y();
    const double locRowY = locParent.mapFromItem(engine::Stage::Get().Canvas(), parRowScreenPoint).y();
    const double locHighest =
        cardPreviewDockHeightChecker ? locParent.mapFromItem(cardPreviewDockHeightChecker, QPointF()).y() : 0;
    const double locLowest = locParent.height() - locDrawn.height();
    // With a parent 600 high, a card 200 high and the checker at 50, a row at 580 asks for a top
    // of 480 and gets 400. The inner max keeps the upper bound from falling below the lower one,
    // which std::clamp does not allow; a card too tall to fit starts at the checker.
    const double locTop = std::clamp(locRowY - locDrawn.height() / 2, locHighest, std::max(locHighest, locLowest));
    cardPreviewDock->setY(locTop - locAboveDock);
}

void DeckContentLayout::HideCardPreview(Card* parCard) {
    // Hides only the card now on show. If the preview has already moved from one card to another,
    // a late call for the first leaves the second visible.
    if (cardPreview && parCard == previewCard) {
        cardPreview->SetActive(false);
        previewCard = nullptr;
    }
}

void DeckContentLayout::AddBlueprintCard(Card* parCard, int parOwnedQuantity, int parBlueprintQuantity,
                                         std::function<void(Card*)> parOnClickAction) {
    // AddMiniLayout sets a plain quantity and clears the click action, so the blueprint's own
    // values must follow it.
    CardMiniLayout* locRow = AddMiniLayout(parCard, parOwnedQuantity);
    locRow->SetOwnedOnTotalQuantity(parOwnedQuantity, parBlueprintQuantity);
    locRow->SetCustomOnClickAction(std::move(parOnClickAction));
}

void DeckContentLayout::SetBlueprintCardQuantity(Card* parCard, int parOwnedQuantity, int parBlueprintQuantity) {
    if (CardMiniLayout* locRow = cardMiniLayouts.value(parCard))
        locRow->SetOwnedOnTotalQuantity(parOwnedQuantity, parBlueprintQuantity);
}

} // namespace Kestrom
