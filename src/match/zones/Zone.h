#pragma once

#include "engine/world/WorldNode.h"
#include "match/Ref.h"

namespace Kestrom {

class GameCard;
class Player;

/// A container of cards. A card is in the zone whose list holds it.
class Zone : public engine::WorldNode {
    Q_OBJECT
    QML_ANONYMOUS

public:
    /// The card stays where it is on screen: its move effect brings it to its place.
    virtual void AddCard(GameCard* parCard);
    virtual void RemoveCard(GameCard* parCard);
    virtual void UpdateZone() {}
    bool Contains(const GameCard* parCard) const;

    /// The living cards, in the order in which they came.
    QList<GameCard*> Cards() const;
    void ClearCards() { cards.clear(); }

    /// None for the zone outside the game.
    Ref<Player> owner;

private:
    QList<Ref<GameCard>> cards;
};

class DeckZone : public Zone {
    Q_OBJECT
};

class TreasureZone : public Zone {
    Q_OBJECT
};

class OutOfTheGameZone : public Zone {
    Q_OBJECT
    QML_ELEMENT
};

class GraveyardZone : public Zone {
    Q_OBJECT

public:
    void AddCard(GameCard* parCard) override;
};

} // namespace Kestrom
