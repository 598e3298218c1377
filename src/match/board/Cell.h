#pragma once

#include <array>

namespace Kestrom {

/// A place in the hexagonal grid. Odd columns sit half a row further from the viewer.
struct Cell {
    static constexpr int COLUMNS = 7;
    static constexpr int ROWS = 8;

    bool operator==(const Cell&) const = default;
    bool IsInGrid() const { return col >= 0 && col < COLUMNS && row >= 0 && row < ROWS; }
    bool IsInOddColumn() const { return col % 2 != 0; }

    /// The same place as the player across the board sees it.
    Cell Mirrored() const { return {COLUMNS - 1 - col, (IsInOddColumn() ? 6 : 5) - row}; }

    /// Some of them may lie outside the grid.
    std::array<Cell, 6> Neighbours() const {
        if (IsInOddColumn())
            return {{{col, row - 1},
                     {col, row + 1},
                     {col - 1, row},
                     {col - 1, row - 1},
                     {col + 1, row - 1},
                     {col + 1, row}}};
        return {
            {{col, row - 1}, {col, row + 1}, {col - 1, row + 1}, {col - 1, row}, {col + 1, row + 1}, {col + 1, row}}};
    }

    int col = 0;
    int row = 0;
};

} // namespace Kestrom
