#pragma once

#include "collection/deck_selection/DeckLayout.h"

namespace Kestrom {

/// One of the player's decks in the collection: a tile that opens it, with buttons to edit and delete it.
class DeckMiniLayout : public AbstractDeckLayout {
    Q_OBJECT
    QML_ELEMENT

    LINK(Kestrom::Clickable, deckButton);
    LINK(Kestrom::Clickable, editButton);
    LINK(Kestrom::Clickable, deleteButton);
    LINK(QQuickItem, mainInfoPanel);
    LINK(QQuickItem, hoverPanel);

public:
    void OnDeckLeftClick();
    void OnDeckRightClick();
    void OnEditButtonClicked();
    void OnDeleteButtonClicked();
    void HideHoverPanel();
    /// Keeps a deck that a lesson needs from being deleted.
    void DeactivateDeleteButton();

signals:
    void onDeckClick(Kestrom::Deck* parDeck);
    void onDeckRightClick(Kestrom::Deck* parDeck);
    void onEditDeck(Kestrom::Deck* parDeck);
    void onDeleteDeck(Kestrom::Deck* parDeck);

protected:
    void OnCreate() override;
    void OnEnable() override { HideHoverPanel(); }
};

/// The player's decks beside the collection grid, one tile per deck id.
class DeckMiniListLayout : public engine::Node {
    Q_OBJECT
    QML_ELEMENT

    LINK(QQmlComponent, deckMiniLayoutTemplate);
    /// The content of the scroll view, which holds the tiles in order.
    LINK(QQuickItem, decksScrollPanel);

public:
    using Handler = std::function<void(Deck*)>;

    /// A deck that has a tile already is shown again in it, and keeps the handlers it was given first.
    void AddDeck(Deck* parDeck, const Handler& parOnDeckClick, const Handler& parOnDeckEditClick,
                 const Handler& parOnDeckDeleteClick);
    void RemoveDeck(qint64 parDeckId);
    void ClearDecks();
    DeckMiniLayout* GetDeckMiniLayout(qint64 parDeckId) const { return deckMiniLayouts.value(parDeckId); }

private:
    QMap<qint64, QPointer<DeckMiniLayout>> deckMiniLayouts;
};

} // namespace Kestrom
