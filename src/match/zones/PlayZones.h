#pragma once

#include "match/zones/Zone.h"

namespace Kestrom {

/// A zone whose cards are on the board.
class PlayZone : public Zone {
    Q_OBJECT
};

/// Holds creatures or structures, and gives each a token.
class CreatureZone : public PlayZone {
    Q_OBJECT

public:
    void AddCard(GameCard* parCard) override;
};

/// Keeps its owner's count of lands of each colour.
class LandZone : public PlayZone {
    Q_OBJECT

public:
    void AddCard(GameCard* parCard) override;
    void RemoveCard(GameCard* parCard) override;

private:
    void Count(const GameCard& parLand, int parChange);
};

class OrbZone : public PlayZone {
    Q_OBJECT

public:
    void AddCard(GameCard* parCard) override;
};

} // namespace Kestrom
