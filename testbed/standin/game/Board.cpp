/*
 * Lays out a hexagonal board and works out where pieces can be placed, move and attack. Cells are
 * stored by column and row, but distances and steps are counted on a slanted axis, on which the
 * six directions are the same for odd and even columns. The queries only read the state of cells
 * and pieces, so playing a move and setting flags such as hasMoved is up to the caller. The
 * pointers they return lead into the cells vector and hold only while it is not resized.
 */
#include "standin/game/Board.h"

namespace standin {
namespace {

constexpr int COLUMN_COUNT = 7;
// First and last row of each column, both included. The columns hold 4, 5, 6, 7, 6, 5 and 4 cells,
// 37 in all.
constexpr std::array<std::pair<int, int>, COLUMN_COUNT> ROWS{{{1, 4}, {1, 5}, {0, 5}, {0, 6}, {0, 5}, {1, 5}, {1, 4}}};
// Steps as column and slanted row, not as column and plain row.
constexpr std::array<std::pair<int, int>, Board::DIRECTION_COUNT> DIRECTIONS{
    {{0, -1}, {0, 1}, {1, 0}, {1, -1}, {-1, 0}, {-1, 1}}};

/// Odd columns sit half a cell higher. Counted along this slanted axis, every straight line has a constant step.
int SlantOf(int parColumn, int parRow) {
    return parRow - (parColumn + 1) / 2;
}

// Accepts a null cell, so callers can pass the result of Step directly. Without land the cell is
// open sea, which only flying and aquatic creatures can enter.
bool CanStandOn(const Piece& parCreature, const Cell* parCell) {
    if (!parCell || parCell->kind != Cell::PLAIN || parCell->occupant)
        return false;
    return parCell->land || parCreature.Has("flying") || parCreature.Has("aquatic");
}

} // namespace

int Cell::DistanceTo(const Cell& parOther) const {
    const int locAcross = parOther.column - column;
    const int locAlong = SlantOf(parOther.column, parOther.row) - SlantOf(column, row);
    // From column 0, row 4 to column 3, row 6 both slanted rows are 4, so the sum is (3 + 0 + 3) /
    // 2 = 3 steps.
    return (std::abs(locAcross) + std::abs(locAlong) + std::abs(locAcross + locAlong)) / 2;
}

Board::Board(int parFirstId) {
    for (int locColumn = 0; locColumn < COLUMN_COUNT; ++locColumn) {
        const auto [locTop, locBottom] = ROWS[locColumn];
        for (int locRow = locTop; locRow <= locBottom; ++locRow) {
            // Only columns 0, 3 and 6 have special ends: column 3 has the two orbs, the outer
            // columns the four wells. The last value is the side, 1 for the top row and 0 for the
            // others.
            const bool locIsAtEnd = locRow == locTop || locRow == locBottom;
            const Cell::Kind locKind = !locIsAtEnd || locColumn % 3 ? Cell::PLAIN
                                       : locColumn == 3             ? Cell::ORB
                                                                    : Cell::WELL;
            cells.push_back({parFirstId + int(cells.size()), locColumn, locRow, locKind, locRow == locTop});
        }
    }
}

Cell* Board::At(int parColumn, int parRow) {
    const auto locFound = std::ranges::find_if(
        cells, [&](const Cell& parCell) { return parCell.column == parColumn && parCell.row == parRow; });
    return locFound == cells.end() ? nullptr : &*locFound;
}

Cell* Board::Step(const Cell& parFrom, int parDirection) {
    const auto [locAcross, locAlong] = DIRECTIONS[parDirection];
    const int locColumn = parFrom.column + locAcross;
    // Subtracting the slant of row 0 turns the slanted row back into a plain one. From column 3,
    // row 6 the step {1, -1} gives slant 4 - 1 = 3 in column 4, and 3 + 2 = row 5. A step off the
    // board finds no cell and gives null.
    return At(locColumn, SlantOf(parFrom.column, parFrom.row) + locAlong - SlantOf(locColumn, 0));
}

std::vector<Cell*> Board::Neighbours(const Cell& parCell) {
    std::vector<Cell*> locFound;
    for (Cell& locCell : cells)
        if (locCell.DistanceTo(parCell) == 1)
            locFound.push_back(&locCell);
    return locFound;
}

std::vector<Cell*> Board::BuildSites(int parSide) {
    // The kind of cell is not looked at, so an orb counts through the piece that stands on it.
    const auto locIsHeld = [&](const Cell* parCell) {
        return (parCell->land && parCell->land->owner == parSide) ||
               (parCell->occupant && parCell->occupant->owner == parSide);
    };
    std::vector<Cell*> locFound;
    for (Cell& locCell : cells)
        if (locCell.kind == Cell::PLAIN && !locCell.land && !locCell.occupant &&
            std::ranges::any_of(Neighbours(locCell), locIsHeld))
            locFound.push_back(&locCell);
    return locFound;
}

std::vector<Cell*> Board::SummonSites(int parSide) {
    std::vector<Cell*> locFound;
    for (Cell& locCell : cells)
        if (locCell.land && locCell.land->owner == parSide && !locCell.occupant)
            locFound.push_back(&locCell);
    return locFound;
}

// The creature has to be on the board, as its cell is dereferenced. An enemy with taunt beside it
// pins it in place.
std::vector<Cell*> Board::Destinations(const Piece& parCreature) {
    std::vector<Cell*> locFound;
    if (parCreature.hasMoved || !TauntersBeside(*parCreature.cell, parCreature.owner).empty())
        return locFound;
    for (int locDirection = 0; locDirection < DIRECTION_COUNT; ++locDirection) {
        Cell* locCell = Step(*parCreature.cell, locDirection);
        // "charge" is the number of cells it may go in a straight line, 1 without the ability. The
        // first cell it cannot stand on ends the line, so it never passes through a piece.
        for (int locSteps = parCreature.rules->abilities.value("charge", 1);
             locSteps > 0 && CanStandOn(parCreature, locCell); --locSteps) {
            locFound.push_back(locCell);
            locCell = Step(*locCell, locDirection);
        }
    }
    // A jump ignores what lies between. The count keeps out cells that a charge of 2 or more has
    // already listed.
    if (parCreature.Has("jump"))
        for (Cell& locCell : cells)
            if (locCell.DistanceTo(*parCreature.cell) == 2 && CanStandOn(parCreature, &locCell) &&
                !std::ranges::count(locFound, &locCell))
                locFound.push_back(&locCell);
    return locFound;
}

std::vector<Piece*> Board::Victims(const Piece& parCreature, const Cell& parFrom) {
    if (parCreature.hasAttacked || parCreature.power <= 0)
        return {};
    // Taunters next to the cell are the only choice, even for a ranged creature.
    std::vector<Piece*> locFound = TauntersBeside(parFrom, parCreature.owner);
    if (!locFound.empty())
        return locFound;
    for (int locDirection = 0; locDirection < DIRECTION_COUNT; ++locDirection) {
        const Cell* locCell = Step(parFrom, locDirection);
        // A ranged attack flies on to the first piece in line, and a friendly one blocks it. The
        // attacker's own cell counts as empty, because it would have left that to stand on
        // parFrom.
        while (locCell && parCreature.Has("ranged") && (!locCell->occupant || locCell->occupant == &parCreature))
            locCell = Step(*locCell, locDirection);
        if (locCell && locCell->occupant && locCell->occupant->owner != parCreature.owner)
            locFound.push_back(locCell->occupant);
    }
    return locFound;
}

std::vector<Piece*> Board::TauntersBeside(const Cell& parCell, int parSide) {
    std::vector<Piece*> locFound;
    for (const Cell* locCell : Neighbours(parCell))
        if (locCell->occupant && locCell->occupant->owner != parSide && locCell->occupant->Has("taunt"))
            locFound.push_back(locCell->occupant);
    return locFound;
}

} // namespace standin
