#pragma once

#include "match/zones/Zone.h"

namespace Kestrom {

class CardLayout;

/// The slot of one opening card.
class MulliganElementLayout : public engine::WorldNode {
    Q_OBJECT
    QML_ELEMENT

    LINK(engine::WorldNode, cardDock);
    LINK(QQuickItem, cardDiscardText);
    /// Where the row shows it, counted over the slots that hold a card.
    SHOWN(int, place);

public:
    /// On while the card is marked for discard.
    bool cardToggle = false;
    Ref<GameCard> gameCard;
};

/// Shows the opening cards, and lets the player mark those to throw back.
class MulliganZone : public Zone {
    Q_OBJECT
    QML_ELEMENT

    LIST(Kestrom::MulliganElementLayout, mulliganElements);
    /// The opponent's zone has neither.
    LINK(QQuickItem, buttonPanel);
    LINK(QQuickItem, backgroundSprite);
    /// How many slots hold a card; the row is centred on them and shows them side by side, whichever they are.
    SHOWN(int, heldCardCount);

public:
    void AddCard(GameCard* parCard) override;
    void RemoveCard(GameCard* parCard) override;
    void UpdateZone() override;

    void OnCardClick(CardLayout* parCardLayout);
    void OnMulliganConfirmButton();
    void OnMulliganTogglesChanges();
    bool HasMulliganBeenConfirmed() const { return hasMulliganBeenConfirmed; }

    MulliganElementLayout* GetMulliganElementLayout(const GameCard* parCard) const;
    engine::WorldNode* GetDockTransform(const GameCard* parCard) const;
    void OnReachFinalPosition(GameCard* parCard);

protected:
    void OnEnable() override;
    void OnDisable() override { ShowPanel(false); }

private:
    void ShowPanel(bool parIsShown);
    void PlaceSlots();

    bool hasMulliganBeenConfirmed = false;
    /// Every slot in order at first, then those given back behind them, oldest first.
    QList<MulliganElementLayout*> freeSlots;
    bool areSlotsNumbered = false;
};

} // namespace Kestrom
