#pragma once

#include "collection/card_face/CardHosts.h"
#include "data/cards/Card.h"
#include "data/rooms/DeckRooms.h"

Q_MOC_INCLUDE("collection/card_face/CardZoomLayout.h")
Q_MOC_INCLUDE("ui/kit/ScrollView.h")
Q_MOC_INCLUDE("ui/kit/MobileFriendlyTextInput.h")
Q_MOC_INCLUDE("engine/text/Label.h")
Q_MOC_INCLUDE("engine/picture/Sprite.h")
Q_MOC_INCLUDE("ui/widgets/QuorinButtonDock.h")

namespace engine {
class Label;
class Sprite;
} // namespace engine

namespace Kestrom {

class CardLayout;
class CardMiniLayout;
class CardZoomLayout;
class CollectionLayout;
class DeckEdit;
class Clickable;
class MobileFriendlyTextInput;
class QuorinButtonDock;
class ScrollView;

/// A land and its picture among a deck's statistics: a bar that fills with the land's share, or a banned mark.
class CurrencyPanel : public QObject {
    Q_OBJECT
    QML_ELEMENT

    FIELD(Kestrom::Currency, first);
    LINK(engine::Sprite, second);
};

/// The number of cards of a deck against its size, their average quorin cost, and for a draft the share of each land.
class StatPanelLayout : public engine::Node {
    Q_OBJECT
    QML_ELEMENT

    LINK(engine::Label, cardCountText);
    LINK(engine::Label, quorinAverageText);
    LIST(Kestrom::CurrencyPanel, currencyPanels);
    LIST(Kestrom::CurrencyPanel, banCurrencyPanels);

public:
    void Initialise();
    void RefreshCardCount(const DataRoomDeck& parRoom, int parMaxDeckSize);
    void UpdateCardCountText(int parCardCount, int parMax);
    /// Each land's bar filled with its share of the copies, and the banned land marked.
    void RefreshForDraft(const DataRoomDeck& parRoom, CardColor parBannedColor);

private:
    QMap<Currency, engine::Sprite*> statPanels;
    QMap<Currency, engine::Sprite*> banStatPanels;
};

/// A deck's rows of cards. While a deck is edited, changes go to a room of its own at once and to the server as
/// commands; the server keeps the deck until "saveDeck".
class DeckContentLayout : public DeckPanel {
    Q_OBJECT
    QML_ELEMENT

    LINK(QQmlComponent, rowTemplate);
    LINK(Kestrom::CardZoomLayout, cardZoomLayout);
    LINK(QQuickItem, cardPreviewDockHeightChecker);
    LINK(QQuickItem, cardPreviewDock);
    LINK(Kestrom::ScrollView, cardsScrollPanel);
    LINK(Kestrom::MobileFriendlyTextInput, nameTextbox);
    LINK(QQuickItem, deckInfoPanel);
    LINK(QQuickItem, deckToolsPanel);
    LINK(Kestrom::StatPanelLayout, statPanel);
    LINK(Kestrom::Clickable, toolsButton);
    LINK(Kestrom::QuorinButtonDock, clearButton);
    LINK(Kestrom::QuorinButtonDock, deleteButton);
    FIELD(int, deckSize, 30);

public:
    DeckContentLayout();

    void InitialiseDeck(Deck* parDeck);
    void EditDeck(Deck* parDeck);
    void ExitDeck();
    void AddCard(Card* parCard) { tmpDataRoomDeck.AddData(parCard, 1); }
    /// A drafted card joins the panel's copy of the run deck and its rows.
    void DraftDeckIn(Card* parCard);
    /// The count of a draft against `deckSize`, and the share of each land with the banned one marked.
    void UpdateDraftStat(CardColor parBannedColor);
    void RemoveCard(Card* parCard) { tmpDataRoomDeck.RemoveData(parCard, 1); }
    void OnSaveDeck();
    void SaveDeck(std::function<void()> parFollowUp = {});
    /// Ends the editing and hands over what it changed, to be saved or dropped later.
    DeckEdit* TakeEdit();
    void OnCancelModification(std::function<void()> parFollowUp = {});
    void ClearDeck();
    void OnDeleteDeck();
    void ToggleDeckToolsPanel();
    QString GetName() const;
    bool IsEditingNewDeck(const Deck* parDeck) const;
    DataRoomDeck* GetDataRoomDeck() { return &tmpDataRoomDeck; }
    int GetCurrentDeckSize() const { return tmpDataRoomDeck.GetSize(); }
    Deck* GetEditedDeck() const { return editedDeck; }
    CardMiniLayout* GetRow(Card* parCard) const { return cardMiniLayouts.value(parCard); }
    void AddBlueprintCard(Card* parCard, int parOwnedQuantity, int parBlueprintQuantity,
                          std::function<void(Card*)> parOnClickAction);
    void SetBlueprintCardQuantity(Card* parCard, int parOwnedQuantity, int parBlueprintQuantity);

    // What the faces and rows ask of the panel.
    bool IsCrafting() const override;
    void PickCraftCard(Card* parCard) override;
    DataRoomDeck* GetEditedDeckRoom() const override;
    int GetDeckSize() const override { return deckSize; }
    void DeckIn(Card* parCard) override;
    void DeckOut(Card* parCard) override;
    void ShowCardPreview(Card* parCard, QPointF parRowScreenPoint) override;
    void HideCardPreview(Card* parCard) override;

    CollectionLayout* collectionLayout = nullptr;

protected:
    void OnCreate() override;
    void OnEnable() override { engine::SetActive(deckToolsPanel, false); }

private:
    void OnDeckIn(const Kestrom::Item& parItem);
    void OnDeckOut(const Kestrom::Item& parItem);
    CardMiniLayout* AddMiniLayout(Card* parCard, int parCount);
    void SortDeckCards();
    void RefreshStats();

    QPointer<Deck> editedDeck;
    DataRoomDeck tmpDataRoomDeck{"tmpDeck"};
    QHash<Card*, CardMiniLayout*> cardMiniLayouts;
    QList<CardMiniLayout*> freeCardMiniLayouts;
    CardLayout* cardPreview = nullptr;
    Card* previewCard = nullptr;
    QMetaObject::Connection addConnection;
    QMetaObject::Connection removeConnection;
};

} // namespace Kestrom
