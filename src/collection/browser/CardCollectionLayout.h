#pragma once

#include "collection/card_face/CardLayout.h"
#include "data/cards/Card.h"
#include "data/store/ItemRoom.h"

Q_MOC_INCLUDE("ui/kit/ScrollView.h")
Q_MOC_INCLUDE("ui/kit/Toggle.h")
Q_MOC_INCLUDE("ui/kit/MobileFriendlyTextInput.h")
Q_MOC_INCLUDE("ui/widgets/QuorinButtonDock.h")
Q_MOC_INCLUDE("engine/text/Label.h")

namespace Kestrom {

class CardCollectionLayout;
class CollectionLayout;
class DataRoomCollection;
class MobileFriendlyTextInput;
class QuorinButtonDock;
class ScrollView;
class Toggle;

/// A tab of the grid: the colour and the button that shows it.
class CardColorButton : public QObject {
    Q_OBJECT
    QML_ELEMENT

    FIELD(Kestrom::CardColor, first);
    LINK(Kestrom::Clickable, second);
};

/// One cell of the grid. It borrows a card face only while it is in view.
class ProxyLayout : public engine::Node {
    Q_OBJECT
    QML_ANONYMOUS

public:
    void Initialise(CardCollectionLayout* parGrid, Card* parCard);
    CardLayout* GetContent() const { return content; }
    Card* GetCard() const { return card; }
    bool IsCard(qint64 parId) const { return card && card->id == parId; }
    void ResetLayout();
    void UpdateQuantity();
    void UpdateAvailability(bool parIsAvailable);
    void UpdateCraftMode(CraftMode parMode);
    /// Run by the grid each frame, with whether the cell is in view.
    void Follow(bool parIsVisible);

private:
    void Fill();

    CardCollectionLayout* grid = nullptr;
    QPointer<Card> card;
    CardLayout* content = nullptr;
    bool isFilled = false;
};

/// A word of the search that stands for a rarity or a card type rather than for a text.
class CardFilterKeyword {
public:
    virtual ~CardFilterKeyword() = default;
    virtual bool IsCardMatching(const Card& parCard) const = 0;
    /// Whether the search holds the word whole, in any letter case.
    bool AppliesTo(const QString& parSearch) const;
    /// The search without the word, trimmed.
    QString RemovedFrom(const QString& parSearch) const;
    QString keyword;
};

/// The cards of the collection in a scrolling grid, a colour at a time, filtered by gold, cost and search.
class CardCollectionLayout : public engine::Node {
    Q_OBJECT
    QML_ELEMENT

    LINK(QQuickItem, marketShortcutPanel);
    LINK(QQuickItem, noSearchResultPanel);
    LINK(engine::Label, noFilteredCardInCollectionText);
    LINK(Kestrom::MobileFriendlyTextInput, searchField);
    LINK(Kestrom::Toggle, goldCardFilterToggle);
    LIST(Kestrom::Toggle, quorinSearchToggles);
    LIST(Kestrom::CardColorButton, colorFilterButtons);
    LINK(Kestrom::ScrollView, cardScrollPanel);
    LINK(Kestrom::QuorinButtonDock, goToShopButton);
    FIELD(Kestrom::CardColor, selectedCardColor);
    /// The room that a cell takes, before the small screen's enlargement.
    FIELD(double, cellWidth, 290);
    FIELD(double, cellHeight, 460);
    /// Room above the first row, where its cost badges and a card lifted under the pointer reach.
    FIELD(double, topMargin, 0);
    /// The cells that the grid holds, for whoever measures it.
    SHOWN(int, cellCount);

public:
    enum class Mode { COLLECTION, DECK_EDITION, CRAFT };
    Q_ENUM(Mode)
    static constexpr int MIN_SEARCH_TEXT_LENGTH = 1;

    ~CardCollectionLayout() override;

    void Initialise(Mode parMode);
    void UpdateCardAvailability();
    void UpdateFilter();
    void SelectFilterButton(Clickable* parButton);
    void UpdateCostFilters();
    void OnSearchFieldChanged();
    void EnableGoldCardFilter(bool parIsOn);
    void UpdateCards(CraftMode parMode);
    CardLayout* GetLayout(Card* parCard);
    void ReturnLayout(CardLayout* parFace);
    void CleanPanel();
    void Finalise();
    void ShowMarketShortcutButton(CardColor parColor);
    void OnMarketShortcutButtonClick();
    void ForceScrollTo(const Card* parCard);
    void ResetScrollbar();

    Mode GetMode() const { return currentMode; }
    const QList<ProxyLayout*>& GetCells() const { return cells; }
    /// Card faces made so far, pooled or lent.
    int GetCardLayoutCount() const { return madeCardLayouts; }
    DataRoomCollection* GetCollection() const { return dataRoomCollection; }

    CollectionLayout* collectionLayout = nullptr;
    int maxDeckSize = 30;

protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnFirstFrame() override { BuildKeywords(); }
    void OnFrame() override;

private:
    void BuildKeywords();
    void BuildTabLists();
    bool PassesSearch(const Card& parCard, const QString& parSearch) const;
    void Place(ProxyLayout* parCell, int parIndex) const;
    int Columns() const;
    void OnCollectionItem(const Kestrom::Item& parItem);
    DataRoomDeck* DeckRoom() const;

    DataRoomCollection* dataRoomCollection = nullptr;
    Mode currentMode = Mode::COLLECTION;
    QList<ProxyLayout*> freeProxyLayouts;
    QList<ProxyLayout*> cells;
    QHash<const Card*, ProxyLayout*> proxyLayouts;
    QMap<CardColor, Clickable*> buttons;
    QMap<CardColor, QList<Card*>> sortedCards;
    QList<CardLayout*> freeCardLayouts;
    QList<int> activeCostFilters;
    std::vector<std::unique_ptr<CardFilterKeyword>> cardFilterKeywords;
    int madeCardLayouts = 0;
};

} // namespace Kestrom
