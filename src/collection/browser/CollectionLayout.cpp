/*
 * Runs the collection screen as a small state machine: UpdateMode hides every side panel, then
 * shows those of the deck list or the deck editor and sets up the card grid to match. Crafting is
 * a flag laid over either mode, so leaving it returns to the mode underneath. Clicks on deck tiles
 * and buttons pass through checks and prompts before they reach the methods that change anything,
 * and edits go both to the deck panel and to the server. OnCreate must run before Initialise,
 * which reads the deck room fetched there. The edited deck and the modified flag decide whether
 * leaving asks the player first.
 */
#include "collection/browser/CollectionLayout.h"

#include "app/screens/GameStateManager.h"
#include "app/screens/QuorinSceneManager.h"
#include "collection/blueprints/BlueprintLayouts.h"
#include "collection/browser/CollectionSceneLayout.h"
#include "collection/card_face/CardZoomLayout.h"
#include "collection/crafting/CraftLayouts.h"
#include "collection/editor/DeckContentLayout.h"
#include "collection/editor/DeckEdit.h"
#include "collection/editor/DeckMiniListLayout.h"
#include "data/localisation/Localise.h"
#include "data/records/Account.h"
#include "data/store/DataManager.h"
#include "home/top_bar/TopBarLayout.h"
#include "link/net/WorldNetworkManager.h"
#include "ui/GuiManager.h"
#include "ui/dialogs/DialogManager.h"
#include "ui/notices/NotificationsLayout.h"
#include "ui/tooltips/Tooltipable.h"
#include "ui/widgets/QuorinButtonDock.h"

using namespace engine;

namespace Kestrom {
namespace {

using Mode = CollectionLayout::CollectionMode;

WorldNetworkManager& World() {
    return Require(ApplicationManager::worldNetworkManager, "world connection");
}

DialogManager& Dialogs() {
    return Require(GuiManager::Get().GetDialogManager(), "dialogs");
}

void Banner(const QString& parKey) {
    Require(GuiManager::Get().notificationsLayout.data(), "banner").DisplayMessage(Localise(parKey));
}

} // namespace

// Null both when the collection scene has no layout at hand and when its screen item is of another
// type, so callers must check.
CollectionLayout* CollectionLayout::Find() {
    auto* locRoot = QuorinSceneManager::Get().GetSceneLayout<CollectionSceneLayout>(SceneLayout::SceneType::COLLECTION);
    return locRoot ? qobject_cast<CollectionLayout*>(locRoot->GetCollectionLayout()) : nullptr;
}

// The done signal of the craft panel and both craft buttons lead to the same toggle, so each of
// them leaves craft mode when it is on. The deck rooms are fetched here because Initialise and the
// tournament check use them without a test.
void CollectionLayout::OnCreate() {
    deckContentLayout->cardZoomLayout = cardZoomLayout;
    engine::SetActive(deckContentLayout->deckInfoPanel, true);
    craftLayout->craftCardPanel->ShowDonePanel(true);
    Subscribe(craftLayout->craftCardPanel.data(), &CraftCardLayout::onDone, this, &CollectionLayout::ToggleCrafting);
    engine::SetActive(blueprintSelectionLayout, false);
    blueprintSelectionLayout->SetCollectionLayout(this);
    craftModeButton->AddClickListener(this, &CollectionLayout::ToggleCrafting);
    exitCraftModeButton->AddClickListener(this, &CollectionLayout::ToggleCrafting);
    createDeckButton->AddClickListener(this, &CollectionLayout::OnCreateDeck);
    saveDeckButton->AddClickListener(this, &CollectionLayout::OnSaveDeck);
    dataRoomDecks = DataManager::Get().GetDecks();
    dataRoomTournamentDecks =
        DataManager::Get().GetRoom<DataRoomTournamentDecks>(DataManager::DATAROOM_NAME_ID_TOURNAMENT_DECKS);
}

void CollectionLayout::OnEnable() {
    WhileEnabled(
        Subscribe(&TopBarLayout::Get(), &TopBarLayout::onBackButtonActions, this, &CollectionLayout::OnBackButton));
    // Access is read again on every enable, so crafting gained while the screen was off counts the
    // next time it opens. The tooltip that explains the lock works only while the buttons are
    // locked.
    const Account& locYou = Require(DataManager::Get().GetYouAccount(), "account");
    const bool locCanCraft = locYou.HasAccessToCrafting();
    craftModeButton->interactable = locCanCraft;
    exitCraftModeButton->interactable = locCanCraft;
    if (locCanCraft) {
        craftTooltip->Hide();
        craftTooltip->SetBehaviourEnabled(false);
    } else {
        craftTooltip->SetBehaviourEnabled(true);
        // The message is already localised, with the required level filled in, so the tooltip must
        // not treat it as a key.
        craftTooltip->needLocalisation = false;
        craftTooltip->message =
            Localise("CRAFT_MODE_UNAVAILABLE_TOOTIP", DataManager::Get().GetIntProperty("levelRequirementForCrafting"));
        craftTooltip->Refresh();
    }
}

// Leaving by any route ends the deck edit: an unchanged deck is cancelled without a question, a
// changed one is offered for saving.
void CollectionLayout::OnDisable() {
    if (currentCollectionMode != Mode::DECK_EDITION)
        return;
    if (!hasDeckBeenModified)
        return deckContentLayout->OnCancelModification();
    // The prompt outlives the screen, which is usually on its way out: the edit is taken out of it first.
    DeckEdit* locEdit = deckContentLayout->TakeEdit();
    // Both answers hold the edit itself and not this screen, so they still work once the screen is
    // gone.
    Dialogs().ShowOkCancelPrompt("SAVE_DECK_FIRST", {locEdit, [locEdit] { locEdit->Save(); }},
                                 {locEdit, [locEdit] { locEdit->Cancel(); }});
    // The edit now belongs to the prompt. With the mode at NONE, a second disable returns at the
    // first test and does not ask again.
    currentCollectionMode = Mode::NONE;
}

// Can run again on a screen already in use: the tiles are cleared and rebuilt from the deck room,
// so none appears twice. Hidden decks get no tile. Null opens the deck list, a deck opens the
// editor.
void CollectionLayout::Initialise(Deck* parDeckToOpenForEdition) {
    cardCollectionPanel->collectionLayout = this;
    cardCollectionPanel->maxDeckSize = deckContentLayout->deckSize;
    deckContentLayout->collectionLayout = this;
    craftLayout->SetCollectionLayout(this);
    craftLayout->SetCurrentMode(CraftMode::CARD);
    hasDeckBeenModified = false;
    deckMiniListLayout->ClearDecks();
    for (Deck* locDeck : dataRoomDecks->GetDatas())
        if (!locDeck->isHidden)
            AddDeckLayout(locDeck);
    if (parDeckToOpenForEdition) {
        EditDeck(parDeckToOpenForEdition);
        // A deck handed over from another screen counts as changed from the start, so leaving it
        // prompts even if no card was touched.
        hasDeckBeenModified = true;
    } else {
        UpdateMode(Mode::COLLECTION);
    }
}

// Everything is switched off first, so a mode only names what it shows and no panel of the
// previous mode can linger. NONE would leave just the craft button. Craft mode always ends here.
void CollectionLayout::UpdateMode(CollectionMode parMode) {
    engine::SetActive(blueprintSelectionLayout, false);
    engine::SetActive(deckEditionToolsPanel, false);
    engine::SetActive(deckMiniListLayout, false);
    engine::SetActive(deckContentLayout, false);
    engine::SetActive(craftLayoutDock, false);
    engine::SetActive(exitCraftModeButton, false);
    currentCollectionMode = parMode;
    engine::SetActive(craftModeButton, true);
    isCrafting = false;
    if (parMode == Mode::DECK_EDITION) {
        engine::SetActive(deckEditionToolsPanel, true);
        engine::SetActive(deckContentLayout, true);
        cardCollectionPanel->Initialise(CardCollectionLayout::Mode::DECK_EDITION);
        // A new deck has the id -1 until the server numbers it, so saving waits for ConfirmDeck. A
        // deck with id 0 or above can be saved at once.
        saveDeckButton->interactable = editedDeck && editedDeck->id >= 0;
        deckContentLayout->EditDeck(editedDeck);
        // The request is used up once the editor has the deck. Otherwise the next
        // ShowCollectionLayout of the scene would hand the same deck to Initialise again.
        GameStateManager::Get().SetDeckSelectedForEdition(nullptr);
        cardCollectionPanel->UpdateFilter();
    } else if (parMode == Mode::COLLECTION) {
        engine::SetActive(deckMiniListLayout, true);
        UpdateCreateDeckButtonInteractability();
        cardCollectionPanel->Initialise(CardCollectionLayout::Mode::COLLECTION);
        editedDeck = nullptr;
    }
}

// The mode underneath is left untouched, which is how the way back is known: from DECK_EDITION the
// grid goes to CRAFT, and the next call returns it to DECK_EDITION. The gold filter gets the old
// state, so it is turned off on entering and on again on leaving.
void CollectionLayout::ToggleCrafting() {
    const bool locWasCrafting = isCrafting;
    isCrafting = !isCrafting;
    cardCollectionPanel->EnableGoldCardFilter(locWasCrafting);
    engine::SetActive(craftLayoutDock, isCrafting);
    engine::SetActive(craftModeButton, !isCrafting);
    engine::SetActive(exitCraftModeButton, isCrafting);
    if (isCrafting)
        cardCollectionPanel->Initialise(CardCollectionLayout::Mode::CRAFT);
    else
        cardCollectionPanel->Initialise(currentCollectionMode == Mode::DECK_EDITION
                                            ? CardCollectionLayout::Mode::DECK_EDITION
                                            : CardCollectionLayout::Mode::COLLECTION);
}

void CollectionLayout::PickCraftCard(Card* parCard) {
    craftLayout->UpdateCard(DataManager::Get().GetCollection()->GetItem(parCard));
}

void CollectionLayout::UpdateCardCollectionPanel(CraftMode parMode) {
    cardCollectionPanel->UpdateCards(parMode);
}

void CollectionLayout::UpdateCardAvailability() {
    cardCollectionPanel->UpdateCardAvailability();
}

void CollectionLayout::Finalise() {
    cardCollectionPanel->Finalise();
}

// Only opens the blueprint chooser; the deck itself is made in CreateDeck. The callback may come
// after the screen is gone, hence the weak pointer.
void CollectionLayout::OnCreateDeck() {
    GameStateManager::Get().CheckCancelGameSearches([self = QPointer(this)] {
        if (self)
            engine::SetActive(self->blueprintSelectionLayout, true);
    });
}

bool CollectionLayout::IsBlueprintSelectionScreenDisplayed() const {
    return blueprintSelectionLayout && blueprintSelectionLayout->isVisible();
}

bool CollectionLayout::IsDeckEditionScreenDisplayed() const {
    return deckContentLayout && deckContentLayout->isVisible();
}

DeckContentLayout* CollectionLayout::GetDeckContentLayout() const {
    return deckContentLayout;
}

bool CollectionLayout::IsCollectionScreenDisplayed() const {
    return !IsBlueprintSelectionScreenDisplayed() && !IsDeckEditionScreenDisplayed();
}

// Goes by id, not by object. Null is not a tournament deck.
bool CollectionLayout::IsTournamentDeck(const Deck* parDeck) const {
    return parDeck && dataRoomTournamentDecks->Contains(parDeck->id);
}

// The tournament lock and the check for running game searches come before EditDeck, which does
// neither itself.
void CollectionLayout::OnEditDeck(Deck* parDeck) {
    if (IsTournamentDeck(parDeck))
        return Banner("TOURNAMENT_DECK_LOCKED");
    GameStateManager::Get().CheckCancelGameSearches([self = QPointer(this), locDeck = QPointer(parDeck)] {
        if (self)
            self->EditDeck(locDeck);
    });
}

void CollectionLayout::EditDeck(Deck* parDeck) {
    Require(DataManager::Get().GetYouAccount(), "account").currentGameMode = GameMode::COLLECTION;
    // Must be set before UpdateMode, which reads it for the save button and passes it to the deck
    // panel.
    editedDeck = parDeck;
    UpdateMode(Mode::DECK_EDITION);
}

int CollectionLayout::VisibleDeckCount() const {
    return dataRoomDecks->GetDeckCount();
}

bool CollectionLayout::IsMaxDecksLimitReached() const {
    return VisibleDeckCount() >= DataManager::MAX_DECK_COUNT;
}

void CollectionLayout::UpdateCreateDeckButtonInteractability() {
    createDeckButton->interactable = !IsMaxDecksLimitReached();
}

// At the deck limit this does nothing. The new deck carries -1 as its id, and its parent is this
// screen, which deletes it if nothing else takes it over.
void CollectionLayout::CreateDeck() {
    if (IsMaxDecksLimitReached())
        return;
    auto* locDeck = new Deck(-1);
    locDeck->setParent(this);
    locDeck->name = Localise("NEW_DECK_NAME");
    // Parameters are appended before the command that they go with, so no other command may be
    // sent in between.
    World().AppendParameter("name", locDeck->name);
    World().SendCommand("createDeck");
    OnEditDeck(locDeck);
}

void CollectionLayout::ConfirmDeck(qint64 parDeckId) {
    // Only a deck that waits for its number takes it: an answer that comes late must not renumber another deck.
    if (!editedDeck || editedDeck->id != -1)
        return;
    editedDeck->UpdateId(parDeckId);
    // UpdateMode had disabled saving because the id was -1.
    saveDeckButton->interactable = true;
}

// The panel changes at once, without waiting for the server's answer. The card's id and its gold
// flag are sent as separate parameters.
void CollectionLayout::DeckIn(Card* parCard) {
    deckContentLayout->AddCard(parCard);
    World().AppendParameter("cardId", QString::number(parCard->id));
    World().AppendParameter("isGold", parCard->IsGold() ? "1" : "0");
    World().SendCommand("deckIn");
    hasDeckBeenModified = true;
}

void CollectionLayout::DeckOut(Card* parCard) {
    deckContentLayout->RemoveCard(parCard);
    World().AppendParameter("cardId", QString::number(parCard->id));
    World().AppendParameter("isGold", parCard->IsGold() ? "1" : "0");
    World().SendCommand("deckOut");
    hasDeckBeenModified = true;
}

void CollectionLayout::OnSaveDeck() {
    deckContentLayout->OnSaveDeck();
}

void CollectionLayout::OnDeleteDeck(Deck* parDeck) {
    if (IsTournamentDeck(parDeck))
        return Banner("TOURNAMENT_DECK_LOCKED");
    // The deck is kept in a member while the prompt and the search check run; refusing the prompt
    // clears it.
    deckToDelete = parDeck;
    Dialogs().ShowOkCancelPrompt("DELETE_DECK_CONFIRMATION", {this, [this] { OnTryDeleteDeck(); }},
                                 {this, [this] { deckToDelete = nullptr; }});
}

void CollectionLayout::OnTryDeleteDeck() {
    GameStateManager::Get().CheckCancelGameSearches([self = QPointer(this)] {
        // The screen or the deck may have been destroyed since the player confirmed, and either
        // case ends the deletion quietly.
        if (!self || !self->deckToDelete)
            return;
        // A deck still being edited as new is dropped by cancelling its edit; any other goes
        // through the deletion command.
        self->deckContentLayout->IsEditingNewDeck(self->deckToDelete) ? self->OnCancelDeck() : self->DeleteDeck();
    });
}

void CollectionLayout::OnCancelDeck() {
    deckContentLayout->OnCancelModification();
    deckToDelete = nullptr;
    if (currentCollectionMode != Mode::COLLECTION)
        UpdateMode(Mode::COLLECTION);
}

void CollectionLayout::DeleteDeck() {
    Deck* locDeck = deckToDelete;
    World().AppendParameter("deckId", QString::number(locDeck->id));
    World().SendCommand("deleteDeck");
    dataRoomDecks->RemoveData(locDeck->id);
    deckMiniListLayout->RemoveDeck(locDeck->id);
    DataManager::Get().RemoveData(locDeck->id, &Deck::staticMetaObject);
    if (currentCollectionMode == Mode::DECK_EDITION)
        deckContentLayout->ExitDeck();
    // Comes after the deck has left the room, since the limit is checked against the room's count:
    // deleting one at the limit frees the button again.
    UpdateCreateDeckButtonInteractability();
    deckToDelete = nullptr;
    // Skipped when the deck list is already showing, so that the grid is not set up a second time.
    if (currentCollectionMode != Mode::COLLECTION)
        UpdateMode(Mode::COLLECTION);
}

// Outside the deck editor this goes home; inside it, only back to the deck list. The list is
// passed on as the step that follows the cancelled edit.
void CollectionLayout::OnBackButton() {
    if (currentCollectionMode != Mode::DECK_EDITION)
        return void(GameStateManager::Get().HandleMessage(MessageType::GO_TO_HOME));
    const auto locLeave = [this] { deckContentLayout->OnCancelModification([this] { ShowCollection(); }); };
    if (!hasDeckBeenModified)
        return locLeave();
    // The empty second answer leaves the editor as it was, so refusing means going on with the
    // edit.
    Dialogs().ShowOkCancelPrompt("MODIFICATION_CANCEL_CONFIRMATION", {this, locLeave}, {});
}

// Opening has one handler for both of the tile's open callbacks. The create button is refreshed
// even when the deck gets no tile.
void CollectionLayout::AddDeckLayout(Deck* parDeck) {
    if (parDeck && !parDeck->isHidden) {
        const auto locOpen = [this](Deck* parOpened) { OnEditDeck(parOpened); };
        deckMiniListLayout->AddDeck(parDeck, locOpen, locOpen, [this](Deck* parDeleted) { OnDeleteDeck(parDeleted); });
    }
    UpdateCreateDeckButtonInteractability();
}

} // namespace Kestrom
