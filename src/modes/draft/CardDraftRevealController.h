#pragma once

#include "collection/card_face/CardLayout.h"
#include "engine/scene/Node.h"

#include <QQmlComponent>

Q_MOC_INCLUDE("economy/chests/CardRevealFx.h")

namespace Kestrom {

class Card;
class CardRevealFx;
class GameCard;
class IngameCardLayout;

/// The anchors of one arrangement of a draft row: `count` places side by side, `spacing` apart, centred on the
/// list. A scene may also give the places itself in `list`.
class DockList : public engine::Node {
    Q_OBJECT
    QML_ELEMENT

    LIST(QQuickItem, list);
    FIELD(int, count);
    FIELD(double, spacing, 300);

public:
    /// The places, made on first use when the scene gave only their number.
    const QList<QQuickItem*>& Anchors();
};

/// A row of offered cards, turned face up one by one in a random order. The face's display mode decides what a
/// click on a card does; the row only shows them.
class CardDraftRevealController : public engine::Node {
    Q_OBJECT
    QML_ELEMENT

    FIELD(Kestrom::CardLayout::DisplayMode, displayMode, CardLayout::DisplayMode::ARENA_DRAFT);
    LINK(QQmlComponent, cardRevealFxTemplate);
    /// The card of a slot as the match shows it: a match card with its visual, outside any match.
    LINK(QQmlComponent, cardVisualTemplate);
    /// Entry n - 1 holds the places for n cards.
    LIST(Kestrom::DockList, cardLayoutDocks);
    FIELD(double, cardRevealDelay, 0.25);
    /// Shown again for each new row, so that its sound plays.
    LINK(QQuickItem, draftSfxPlayer);

public:
    void SetCards(const QList<Card*>& parCards);
    void ResetLayout();
    /// None when the card is not in the current row.
    CardRevealFx* GetFxByCard(const Card* parCard) const;
    /// Leaves the cards on show, but a click no longer picks one.
    void DisableCards();
    /// The most cards that one row can show.
    int Capacity() const;
    const QList<CardRevealFx*>& Pool() const { return cardRevealFxs; }
    /// The match card that slot shows.
    GameCard* VisualOf(const CardRevealFx* parFx) const;

private:
    CardRevealFx& MakeSlot(const Card& parFirstCard);
    static IngameCardLayout& LookOf(GameCard& parVisual);
    engine::Routine Reveal();

    QList<CardRevealFx*> cardRevealFxs;
    QHash<const CardRevealFx*, QPointer<QQuickItem>> cardVisuals;
    QHash<const Card*, QPointer<CardRevealFx>> cardRevealFxsByCard;
    QList<QPointer<CardRevealFx>> currentRow;
};

} // namespace Kestrom
