/*
 * Runs the crafting panel: it prices the selected card, decides which buttons answer, and trades
 * copies for dust. `CraftCommonLayout` holds the selection and its face and hands the item to
 * `CraftCardLayout`, which asks `CraftHelper` for prices and for the decks that a trade would
 * touch. A trade plays an animation, waits for it, and then sends a command. Changes of the
 * collection come back as events, through which `CollectionItemChanged` refreshes the selected
 * card and its count.
 */
#include "collection/crafting/CraftLayouts.h"

#include "collection/browser/CollectionLayout.h"
#include "collection/editor/DeckContentLayout.h"
#include "data/cards/Card.h"
#include "data/localisation/Localise.h"
#include "data/records/Account.h"
#include "data/records/SmallRecords.h"
#include "data/rooms/DeckRooms.h"
#include "data/store/DataManager.h"
#include "economy/cosmetics/CosmeticItemManager.h"
#include "economy/cosmetics/ItemVisualLayout.h"
#include "engine/text/Label.h"
#include "link/net/WorldNetworkManager.h"
#include "ui/GuiManager.h"
#include "ui/dialogs/DialogManager.h"
#include "ui/notices/NotificationsLayout.h"
#include "ui/tooltips/Tooltipable.h"
#include "ui/widgets/QuorinButtonDock.h"

using namespace engine;

namespace Kestrom {
namespace {

WorldNetworkManager& World() {
    return Require(ApplicationManager::worldNetworkManager, "world connection");
}

DataRoom<DisenchantInfo>* DisenchantRoom() {
    return DataManager::Get().GetRoom<DataRoom<DisenchantInfo>>(DataManager::DATAROOM_NAME_ID_DISENCHANT);
}

const Account& You() {
    return Require(DataManager::Get().GetYouAccount(), "account");
}

// The parameters are gathered on the connection first, because `SendCommand` takes only the
// command's name. A gold card with id 12 goes out as `cardId` 12 and `isGold` 1.
void SendCardCommand(const QString& parCommand, const Card& parCard, bool parIsGold) {
    World().AppendParameter("cardId", QString::number(parCard.id));
    World().AppendParameter("isGold", parIsGold ? "1" : "0");
    World().SendCommand(parCommand);
}

} // namespace

CraftHelper::CraftHelper()
    : disenchantDataRoom(DisenchantRoom()), decks(DataManager::Get().GetDecks()),
      collection(DataManager::Get().GetCollection()) {}

// Finds the general prices of a rarity. Rows with an exception id are passed over, the first match
// wins, and null means that the table has no such row; the callers turn that into 0.
const DisenchantInfo* CraftHelper::PricesOf(const Card& parCard) const {
    // The prices are read when asked for, so a table that arrives after the panel was made still counts.
    for (const DisenchantInfo* locInfo : disenchantDataRoom->GetDatas())
        if (locInfo->exceptionId.isEmpty() && locInfo->cardRarity == parCard.rarity)
            return locInfo;
    return nullptr;
}

int CraftHelper::GetCraftValue(const Card& parCard) const {
    const DisenchantInfo* locInfo = PricesOf(parCard);
    if (!locInfo)
        return 0;
    return parCard.IsGold() ? locInfo->goldCraftValue : locInfo->craftValue;
}

// A card on the exception list gives back its full craft price. If crafting costs 100 and
// disenchanting normally gives 25, such a card gives 100.
int CraftHelper::GetDisenchantValue(const Card& parCard) const {
    if (disenchantExeptionIds.contains(parCard.id))
        return GetCraftValue(parCard);
    const DisenchantInfo* locInfo = PricesOf(parCard);
    if (!locInfo)
        return 0;
    return parCard.IsGold() ? locInfo->goldDisenchantValue : locInfo->disenchantValue;
}

// One copy of a legendary and three of any other card are kept: 5 copies of a common leave 2 to
// sell, and 2 of a legendary leave 1. The sum is built in 64 bits and capped at the largest `int`,
// so that a huge collection can't wrap it round.
int CraftHelper::GetDisenchantAllCardInExcessValue() const {
    qint64 locValue = 0;
    for (const Kestrom::Item& locItem : collection->GetItems()) {
        if (!locItem.card)
            continue;
        const int locExcess = locItem.count - (locItem.card->rarity == ItemRarity::LEGENDARY ? 1 : 3);
        if (locExcess > 0)
            locValue += qint64(locExcess) * GetDisenchantValue(*locItem.card);
    }
    return int(std::min<qint64>(locValue, std::numeric_limits<int>::max()));
}

// Asks whether one copy fewer would no longer cover the deck. With 3 owned and 3 in the deck, 2 <
// 3 is true; with 3 owned and 2 in the deck, 2 < 2 is false.
bool CraftHelper::IsDeckDataRoomAffectedByDisenchant(const DataRoomDeck& parDeck, const Kestrom::Item& parItem) {
    return parDeck.HasItem(parItem.card) && parItem.count - 1 < parDeck.GetItem(parItem.card).count;
}

// Hidden decks are left out, so a trade that touches only those doesn't ask the player. Each deck
// is listed once.
QList<Deck*> CraftHelper::GetDecksAlteredByDisenchant(const Kestrom::Item& parItem) const {
    QList<Deck*> locDecks;
    for (Deck* locDeck : decks->GetDatas())
        if (!locDeck->isHidden && IsDeckDataRoomAffectedByDisenchant(*locDeck->dataRoomDeck, parItem) &&
            !locDecks.contains(locDeck))
            locDecks.append(locDeck);
    return locDecks;
}

// Looks at the deck that is open in the editor, through the screen's own room. The mode is tested
// first, so that room is read only while a deck is being edited.
bool CraftHelper::IsEditingADeckAlteredByDisenchant(const CollectionLayout* parScreen, const Kestrom::Item& parItem) {
    return parScreen && parScreen->GetMode() == CollectionLayout::CollectionMode::DECK_EDITION &&
           IsDeckDataRoomAffectedByDisenchant(*parScreen->deckContentLayout->GetDataRoomDeck(), parItem);
}

// Builds the list anew at each call, so removed rows disappear from it. An id that isn't a number
// is skipped, and so is the empty id of a general price row, for which `toLongLong` reports
// failure.
void CraftHelper::UpdateDisenchantExceptionValues() {
    disenchantExeptionIds.clear();
    for (const DisenchantInfo* locInfo : disenchantDataRoom->GetDatas()) {
        bool locIsNumber = false;
        const qint64 locId = locInfo->exceptionId.toLongLong(&locIsNumber);
        if (locIsNumber)
            disenchantExeptionIds.append(locId);
    }
}

void CraftHelper::SendCraftCardCommand(const Card& parCard, bool parIsGold) {
    SendCardCommand("craftCard", parCard, parIsGold);
}

void CraftHelper::SendDisenchantCardCommand(const Card& parCard, bool parIsGold) {
    SendCardCommand("disenchantCard", parCard, parIsGold);
}

// Carries no parameters: the value from `GetDisenchantAllCardInExcessValue` is only shown on the
// button, not sent.
void CraftHelper::SendDisenchantAllInExcess() {
    World().SendCommand("disenchantAllCardInExcess");
}

void CraftCardLayout::OnCreate() {
    // Made first, since the price and button methods all go through the helper.
    craftHelper = std::make_unique<CraftHelper>();
    // The signal follows every click on the button, even one that `OnCraftButton` turned down.
    craftCardButton->AddClickListener(this, [this] {
        OnCraftButton();
        emit onCraftClicked();
    });
    disenchantCardButton->AddClickListener(this, &CraftCardLayout::OnDisenchantButton);
    disenchantAllCardInExcessButton->AddClickListener(this, &CraftCardLayout::OnDisenchantAllCardInExcessButton);
    doneButton->AddClickListener(this, &CraftCardLayout::OnDoneButton);
}

void CraftCardLayout::OnEnable() {
    // Reads the selection when the event comes, not when the subscription is made, so a card
    // picked in between is the one that counts.
    const auto locRefresh = [this] {
        UpdateDisenchantAllExcessValue(craftCommonLayout ? craftCommonLayout->GetSelectedCardItem() : std::nullopt);
    };
    DataRoomCollection* locCollection = DataManager::Get().GetCollection();
    WhileEnabled(Subscribe(locCollection, &ItemRoom::onAddItem, this, locRefresh));
    WhileEnabled(Subscribe(locCollection, &ItemRoom::onRemoveItem, this, locRefresh));
    // Called once by hand for the rows that are already there; the subscriptions below report only
    // later changes.
    UpdateDisenchantExceptionValues();
    WhileEnabled(
        Subscribe(DisenchantRoom(), &RecordRoom::onAdd, this, &CraftCardLayout::UpdateDisenchantExceptionValues));
    WhileEnabled(
        Subscribe(DisenchantRoom(), &RecordRoom::onRemove, this, &CraftCardLayout::UpdateDisenchantExceptionValues));
}

void CraftCardLayout::OnDisable() {
    // Hiding the panel stops a trade's routine before its wait ends: nothing was sent, and the buttons must answer
    // again when the panel comes back.
    isWaitingForAnimation = false;
    currenTransformationMode = TransformationMode::NONE;
}

void CraftCardLayout::UpdateDisenchantExceptionValues() {
    // Passing no item clears only what this panel shows. The selection itself stays with
    // `CraftCommonLayout`.
    SetSelectedCard(std::nullopt);
    craftHelper->UpdateDisenchantExceptionValues();
}

void CraftCardLayout::SetSelectedCard(const std::optional<Kestrom::Item>& parItem) {
    if (parItem && parItem->card) {
        const int locPrice = craftHelper->GetCraftValue(*parItem->card);
        UpdateButtons(*parItem, locPrice);
        craftCardDustValueText->SetText(FormatInvariant("-{0}", locPrice));
        disenchantCardDustValueText->SetText(FormatInvariant("+{0}", craftHelper->GetDisenchantValue(*parItem->card)));
    } else {
        craftCardDustValueText->SetText("0");
        disenchantCardDustValueText->SetText("0");
    }
    // Must come after `UpdateButtons`: it has the last word on the disenchant button, which a
    // small collection switches off whatever the count.
    UpdateDisenchantAllExcessValue(parItem);
}

// A balance equal to the price is enough: 100 dust buys a card that costs 100. `canCraft` can
// still forbid it.
void CraftCardLayout::UpdateButtons(const Kestrom::Item& parItem, int parCraftValue) {
    craftCardButton->interactable = You().dusts >= parCraftValue && canCraft;
    disenchantCardButton->interactable = parItem.count > 0;
}

void CraftCardLayout::UpdateDisenchantAllExcessValue(const std::optional<Kestrom::Item>& parItem) {
    const int locValue = craftHelper->GetDisenchantAllCardInExcessValue();
    disenchantAllCardInExcessButton->SetText(Localise("DISENCHANT_ALL_FOR_MEMORIA", locValue), true);
    disenchantAllCardInExcessButton->interactable = locValue > 0;
    // Included here because a change of the collection can also carry its size across the limit
    // for single trades.
    UpdateDisenchantButtonAvailability(parItem);
}

// The collection has to be larger than one deck. At exactly `DECK_SIZE` the button is still off,
// and the tooltip says why.
void CraftCardLayout::UpdateDisenchantButtonAvailability(const std::optional<Kestrom::Item>& parItem) {
    if (DataManager::Get().GetCollection()->GetCollectionSize() > Deck::DECK_SIZE) {
        disenchantCardButton->interactable = parItem && parItem->count > 0;
        disenchantCardTooltip->Hide();
        disenchantCardTooltip->SetBehaviourEnabled(false);
        return;
    }
    disenchantCardButton->interactable = false;
    disenchantCardTooltip->SetBehaviourEnabled(true);
    // The message is already localised, with its number filled in, so the tooltip must not look it
    // up as a key.
    disenchantCardTooltip->needLocalisation = false;
    disenchantCardTooltip->message = Localise("DISENCHANT_UNAVAILABLE_TOOTIP", Deck::DECK_SIZE);
    disenchantCardTooltip->Refresh();
}

// With a card selected the buttons follow at once; otherwise the flag waits for the next
// `UpdateButtons`.
void CraftCardLayout::SetCanCraft(bool parCanCraft) {
    canCraft = parCanCraft;
    if (craftCommonLayout && craftCommonLayout->GetSelectedCardItem() && craftCommonLayout->GetSelectedCardItem()->card)
        UpdateButtons(*craftCommonLayout->GetSelectedCardItem(),
                      craftHelper->GetCraftValue(*craftCommonLayout->GetSelectedCardItem()->card));
}

void CraftCardLayout::OnCraftButton() {
    // The waiting flag allows one trade at a time: a second click during the animation would
    // otherwise send a second command.
    if (!canCraft || isWaitingForAnimation || !craftCommonLayout || !craftCommonLayout->GetSelectedCardItem())
        return;
    // A selection has a card, because `UpdateCard` turns an item without one into no selection.
    const Card& locCard = *craftCommonLayout->GetSelectedCardItem()->card;
    const int locOwned = DataManager::Get().GetCollection()->GetItem(&locCard).count;
    currenTransformationMode = TransformationMode::CRAFT;
    NotificationsLayout& locBanner = Require(GuiManager::Get().notificationsLayout.data(), "banner");
    // At the limit a banner takes the place of the trade: a legendary stops at 1 owned, other
    // cards at 3. With 2 copies of a common the routine starts and makes the third.
    if (locOwned >= 1 && locCard.rarity == ItemRarity::LEGENDARY)
        locBanner.DisplayMessage(Localise("CRAFT_SECOND_LEGENDARY_CARD"));
    else if (locOwned >= 3)
        locBanner.DisplayMessage(Localise("CRAFT_FOURTH_CARD"));
    else
        StartRoutine(Transform(TransformationMode::CRAFT));
}

// Trades at once if neither a visible deck nor the one being edited would lose a card; otherwise
// the player has to confirm first.
void CraftCardLayout::OnDisenchantButton() {
    if (isWaitingForAnimation || !craftCommonLayout || !craftCommonLayout->GetSelectedCardItem())
        return;
    currenTransformationMode = TransformationMode::DISENCHANT;
    const Kestrom::Item& locItem = *craftCommonLayout->GetSelectedCardItem();
    if (craftHelper->GetDecksAlteredByDisenchant(locItem).isEmpty() &&
        !CraftHelper::IsEditingADeckAlteredByDisenchant(craftCommonLayout->GetCollectionLayout(), locItem))
        return void(StartRoutine(Transform(TransformationMode::DISENCHANT)));
    Require(GuiManager::Get().GetDialogManager(), "dialogs")
        .ShowOkCancelPrompt("DISENCHANT_WILL_ALTER_DECKS", {this, [this] { ConfirmDisenchant(); }}, {});
}

// Runs when the prompt is answered, by which time the selection may be gone, so it is checked
// again.
void CraftCardLayout::ConfirmDisenchant() {
    if (!craftCommonLayout || !craftCommonLayout->GetSelectedCardItem())
        return;
    // A copy, because `UpdateCard` may replace the stored selection while the card is still needed
    // for `DeckOut`.
    const Kestrom::Item locItem = *craftCommonLayout->GetSelectedCardItem();
    // Answered before the trade starts, from the count that the player was asked about.
    const bool locAltersEditedDeck =
        CraftHelper::IsEditingADeckAlteredByDisenchant(craftCommonLayout->GetCollectionLayout(), locItem);
    StartRoutine(Transform(TransformationMode::DISENCHANT));
    if (locAltersEditedDeck)
        craftCommonLayout->GetCollectionLayout()->DeckOut(locItem.card);
}

void CraftCardLayout::OnDisenchantAllCardInExcessButton() {
    if (!isWaitingForAnimation)
        CraftHelper::SendDisenchantAllInExcess();
}

// Plays the animation, waits for its length and only then sends the command. The card and its gold
// flag are taken before the wait, so the command concerns the card that was clicked, even if
// another is picked meanwhile. If the record is destroyed during the wait, the `QPointer` is null
// and nothing is sent.
Routine CraftCardLayout::Transform(TransformationMode parMode) {
    const QPointer<Card> locCard = craftCommonLayout->GetSelectedCardItem()->card;
    const bool locIsGold = locCard && locCard->IsGold();
    if (parMode != TransformationMode::NONE) {
        isWaitingForAnimation = true;
        const bool locCrafts = parMode == TransformationMode::CRAFT;
        locCrafts ? craftCommonLayout->PlayCraftAnimation() : craftCommonLayout->PlayDisenchantAnimation();
        co_await Seconds{locCrafts ? craftAnimationDuration : disenchantAnimationDuration};
        if (locCard)
            locCrafts ? CraftHelper::SendCraftCardCommand(*locCard, locIsGold)
                      : CraftHelper::SendDisenchantCardCommand(*locCard, locIsGold);
        isWaitingForAnimation = false;
    }
    // Shows the selection as it stands after the wait, which may be another card than the traded
    // one. The new count arrives separately, with the collection's event.
    craftCommonLayout->UpdateCard(craftCommonLayout->GetSelectedCardItem());
}

void CraftCommonLayout::OnCreate() {
    // Set first, since `SetCurrentMode` at the end would otherwise only store the mode and return.
    isReady = true;
    DisableCraftButtons();
    engine::SetActive(craftCardPanel, false);
    engine::SetActive(craftCardAnimator, false);
    engine::SetActive(disenchantCardAnimator, false);
    // Precedes `SetCurrentMode`, which can already hand the panel a selection.
    craftCardPanel->Initialise(this);
    SetCurrentMode(currentCraftMode);
}

void CraftCommonLayout::OnEnable() {
    // Each opening starts without a selected card and shows the card back.
    UpdateCard(std::nullopt);
    // A server may have taken the account away; then `UpdateFields` fails, and says so.
    if (Account* locYou = DataManager::Get().GetYouAccount())
        WhileEnabled(Subscribe(locYou, &Data::onSet, this, &CraftCommonLayout::UpdateFields));
    UpdateFields();
    DataRoomCollection* locCollection = DataManager::Get().GetCollection();
    WhileEnabled(Subscribe(locCollection, &ItemRoom::onAddItem, this, &CraftCommonLayout::CollectionItemChanged));
    WhileEnabled(Subscribe(locCollection, &ItemRoom::onRemoveItem, this, &CraftCommonLayout::CollectionItemChanged));
    CosmeticItemManager::ShowPickedCardBack(currentCardBack, cardBackDock);
}

void CraftCommonLayout::UpdateFields() {
    playerDustCountText->SetText(QString::number(You().dusts));
    // A new balance can change whether the selected card is affordable, so the panel's buttons are
    // worked out again.
    if (selectedCardItem && currentCraftMode == CraftMode::CARD)
        craftCardPanel->SetSelectedCard(selectedCardItem);
}

void CraftCommonLayout::SetCurrentMode(CraftMode parMode) {
    currentCraftMode = parMode;
    // Before its creation the panel only remembers; `OnCreate` applies the mode.
    if (!isReady)
        return;
    engine::SetActive(craftCardPanel, parMode == CraftMode::CARD);
    if (selectedCardLayout) {
        selectedCardLayout->SetCraftMode(parMode);
        selectedCardLayout->UdpateMode(CardLayout::DisplayMode::CRAFT_CARD);
    }
    if (collectionLayout)
        collectionLayout->UpdateCardCollectionPanel(parMode);
    // Passes the same selection through once more, so that a panel that has just been shown gets
    // its prices and buttons.
    UpdateCard(selectedCardItem);
}

void CraftCommonLayout::UpdateCard(const std::optional<Kestrom::Item>& parItem) {
    // `parItem` can be `selectedCardItem` itself, as in `SetCurrentMode`. The conditional builds a
    // separate value first, so the assignment doesn't read what it overwrites.
    selectedCardItem = parItem && parItem->card ? parItem : std::nullopt;
    if (!isReady)
        return;
    if (selectedCardItem) {
        // The panel opens without a card, so its face is made when the first card is picked.
        if (!selectedCardLayout) {
            selectedCardLayout = CardLayout::Create(selectedCardDock, CardLayout::DisplayMode::CRAFT_CARD);
            selectedCardLayout->interactionButton->interactable = false;
        }
        selectedCardLayout->SetData(selectedCardItem->card);
        selectedCardLayout->SetQuantity(selectedCardItem->count);
        selectedCardLayout->SetActive(true);
        selectedCardLayout->SetCraftMode(currentCraftMode);
        selectedCardLayout->UdpateMode(CardLayout::DisplayMode::CRAFT_CARD);
        engine::SetActive(cardBackDock, false);
        EnableCraftButtons();
    } else {
        if (selectedCardLayout)
            selectedCardLayout->SetActive(false);
        engine::SetActive(cardBackDock, true);
        DisableCraftButtons();
    }
    // Comes after both buttons were switched on or off above, so that the price, the count and the
    // collection's size decide in the end.
    if (currentCraftMode == CraftMode::CARD)
        craftCardPanel->SetSelectedCard(selectedCardItem);
}

void CraftCommonLayout::EnableCraftButtons() {
    // The panel's own rules then refine these in `SetSelectedCard`.
    if (currentCraftMode != CraftMode::CARD)
        return;
    craftCardPanel->craftCardButton->interactable = true;
    craftCardPanel->disenchantCardButton->interactable = true;
}

// In another mode the craft panel is hidden, so its buttons are left as they are; `UpdateCard`
// sets them when card crafting returns.
void CraftCommonLayout::DisableCraftButtons() {
    if (currentCraftMode != CraftMode::CARD)
        return;
    craftCardPanel->craftCardButton->interactable = false;
    craftCardPanel->disenchantCardButton->interactable = false;
}

// The id and the gold flag must both match, just as a command names both. With the plain card 12
// selected, an event for the gold card 12 changes nothing. A match replaces the selection with the
// event's item, and so with its count.
void CraftCommonLayout::CollectionItemChanged(const Kestrom::Item& parItem) {
    if (selectedCardItem && parItem.card && selectedCardItem->card->id == parItem.card->id &&
        selectedCardItem->card->IsGold() == parItem.card->IsGold())
        UpdateCard(parItem);
}

// Both are switched off first, so that the wanted one goes from off to on even if it was also the
// last one played.
void CraftCommonLayout::PlayAnimation(QQuickItem* parAnimation) {
    engine::SetActive(craftCardAnimator, false);
    engine::SetActive(disenchantCardAnimator, false);
    engine::SetActive(parAnimation, true);
}

} // namespace Kestrom
