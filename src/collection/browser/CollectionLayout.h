/*
 * Declares the screen that ties the card grid to the deck list, deck editor, craft panel and
 * blueprint chooser. Other parts steer it through Initialise, UpdateMode and the deck calls, and
 * ask it which panel is open. The mode, the craft flag and the modified flag are separate state:
 * crafting can lie over either mode, and only a changed deck makes leaving ask first.
 */
#pragma once

#include "collection/browser/CardCollectionLayout.h"
#include "data/records/Deck.h"

Q_MOC_INCLUDE("collection/editor/DeckContentLayout.h")
Q_MOC_INCLUDE("collection/editor/DeckMiniListLayout.h")
Q_MOC_INCLUDE("collection/crafting/CraftLayouts.h")
Q_MOC_INCLUDE("collection/blueprints/BlueprintLayouts.h")
Q_MOC_INCLUDE("collection/card_face/CardZoomLayout.h")
Q_MOC_INCLUDE("ui/tooltips/Tooltipable.h")

namespace Kestrom {

class BlueprintSelectionLayout;
class DeckMiniListLayout;
class CraftCommonLayout;
class DataRoomDecks;
class DataRoomTournamentDecks;
class Deck;
class DeckContentLayout;
class Tooltipable;

/// The collection screen: the grid beside the player's decks, the deck editor or the craft panel.
class CollectionLayout : public engine::Node {
    Q_OBJECT
    QML_ELEMENT

    LINK(Kestrom::QuorinButtonDock, craftModeButton);
    LINK(Kestrom::QuorinButtonDock, exitCraftModeButton);
    LINK(Kestrom::QuorinButtonDock, createDeckButton);
    LINK(Kestrom::QuorinButtonDock, saveDeckButton);
    LINK(QQuickItem, deckEditionToolsPanel);
    LINK(Kestrom::CardCollectionLayout, cardCollectionPanel);
    LINK(Kestrom::CardZoomLayout, cardZoomLayout);
    LINK(Kestrom::DeckMiniListLayout, deckMiniListLayout);
    LINK(Kestrom::Tooltipable, craftTooltip);
    // This holder is what gets shown and hidden for crafting, not the craft layout itself.
    LINK(QQuickItem, craftLayoutDock);
    LINK(Kestrom::CraftCommonLayout, craftLayout);
    LINK(Kestrom::DeckContentLayout, deckContentLayout);
    LINK(Kestrom::BlueprintSelectionLayout, blueprintSelectionLayout);

public:
    // NONE holds before the first Initialise and after a changed deck has been handed to the save
    // prompt. Crafting is not a value here; see isCrafting.
    enum class CollectionMode { COLLECTION, DECK_EDITION, NONE };
    Q_ENUM(CollectionMode)

    /// The screen of the loaded collection scene, or null.
    static CollectionLayout* Find();

    // Null opens the deck list. Needs OnCreate to have run.
    void Initialise(Deck* parDeckToOpenForEdition);
    void UpdateMode(CollectionMode parMode);
    void ShowCollection() { UpdateMode(CollectionMode::COLLECTION); }
    void ToggleCrafting();
    bool IsCrafting() const { return isCrafting; }
    void PickCraftCard(Card* parCard);
    void UpdateCardCollectionPanel(CraftMode parMode);
    void UpdateCardAvailability();
    void Finalise();
    void OnCreateDeck();

    // The deck editor.
    void OnEditDeck(Deck* parDeck);
    // Opens the editor without the tournament and game search checks of OnEditDeck.
    void EditDeck(Deck* parDeck);
    void CreateDeck();
    /// Numbers the new deck that is being edited; any other is left alone.
    void ConfirmDeck(qint64 parDeckId);
    void DeckIn(Card* parCard);
    void DeckOut(Card* parCard);
    void OnSaveDeck();
    void OnDeleteDeck(Deck* parDeck);
    void OnBackButton();
    void AddDeckLayout(Deck* parDeck);
    bool IsMaxDecksLimitReached() const;
    void UpdateCreateDeckButtonInteractability();

    CollectionMode GetMode() const { return currentCollectionMode; }
    Deck* GetEditedDeck() const { return editedDeck; }
    bool HasDeckBeenModified() const { return hasDeckBeenModified; }
    void SetDeckModified(bool parIsModified) { hasDeckBeenModified = parIsModified; }
    // Replaces the edited deck with the given one, so null clears it. The mode and the panels stay
    // as they are.
    void ForgetEditedDeck(Deck* parDeck) { editedDeck = parDeck; }

    bool IsBlueprintSelectionScreenDisplayed() const;
    bool IsDeckEditionScreenDisplayed() const;
    /// The grid with the deck tiles: neither the blueprint chooser nor the deck panel is open.
    bool IsCollectionScreenDisplayed() const;
    bool IsInCraftingMode() const { return isCrafting; }
    DeckContentLayout* GetDeckContentLayout() const;

protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void OnTryDeleteDeck();
    void OnCancelDeck();
    void DeleteDeck();
    bool IsTournamentDeck(const Deck* parDeck) const;
    int VisibleDeckCount() const;

    // Raised by adding or removing a card and by opening with a given deck, lowered by Initialise;
    // SetDeckModified sets it either way.
    bool hasDeckBeenModified = false;
    CollectionMode currentCollectionMode = CollectionMode::NONE;
    bool isCrafting = false;
    DataRoomDecks* dataRoomDecks = nullptr;
    DataRoomTournamentDecks* dataRoomTournamentDecks = nullptr;
    // Becomes null by itself if the deck is destroyed, so it is tested before use where an answer
    // may come late.
    QPointer<Deck> editedDeck;
    // Set only from the delete request until it is carried out or refused.
    QPointer<Deck> deckToDelete;
};

} // namespace Kestrom
