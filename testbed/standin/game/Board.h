#pragma once

#include "standin/game/CardBook.h"

#include <array>
#include <vector>

namespace standin {

struct Cell;

/// One card of a match, wherever it is. Lands and orbs are cards too.
struct Piece {
    bool Is(const char* parType) const { return rules->type == QLatin1String(parType); }
    bool Has(const char* parAbility) const { return rules->Has(parAbility); }

    int id;
    const CardRules* rules;
    int owner;
    bool isGold = false;
    QString zone = "deck";
    Cell* cell = nullptr;
    int power = 0;
    int life = 0;
    /// What was paid for a card whose cost is "X".
    int paid = 0;
    bool isProtected = false;
    bool isResting = false;
    bool hasMoved = false;
    bool hasAttacked = false;
    bool isMarkedForMulligan = false;
};

struct Cell {
    enum Kind { PLAIN, WELL, ORB };

    /// In steps from cell to cell.
    int DistanceTo(const Cell& parOther) const;

    int id;
    int column;
    int row;
    Kind kind = PLAIN;
    /// The side that a well or an orb belongs to.
    int side = 0;
    int quorin = 0;
    Piece* land = nullptr;
    Piece* occupant = nullptr;
};

/// The cells, and where the pieces on them can go. It looks the same after half a turn. Side 0 is at the bottom.
class Board {
public:
    static constexpr int DIRECTION_COUNT = 6;

    explicit Board(int parFirstId);

    Cell* At(int parColumn, int parRow);
    Cell& OrbCell(int parSide) { return *At(3, parSide == 0 ? 6 : 0); }
    Cell* Step(const Cell& parFrom, int parDirection);
    std::vector<Cell*> Neighbours(const Cell& parCell);

    /// Open sea beside the side's orb, lands or creatures.
    std::vector<Cell*> BuildSites(int parSide);
    /// The side's free lands.
    std::vector<Cell*> SummonSites(int parSide);
    std::vector<Cell*> Destinations(const Piece& parCreature);
    /// Whom the creature could attack if it stood on that cell.
    std::vector<Piece*> Victims(const Piece& parCreature, const Cell& parFrom);

    std::vector<Cell> cells;

private:
    std::vector<Piece*> TauntersBeside(const Cell& parCell, int parSide);
};

} // namespace standin
