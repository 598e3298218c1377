#pragma once

#include "match/board/Cell.h"
#include "match/setup/Create.h"

namespace Kestrom {

class Location;

/// Makes a plain cell. The second player of a match between two sees the board turned by half a turn.
class CreateLocation : public Create {
    Q_OBJECT

protected:
    void Build(QuorinGame& parGame) override;
    /// Where the cell goes on this client. It fails for a place outside the grid, and for an id that is taken.
    Cell ReadPlace(const QuorinGame& parGame) const;
    void GenerateLocation(QuorinGame& parGame, Location* parLocation, Cell parPlace) const;
};

class CreateQuorinLocation : public CreateLocation {
    Q_OBJECT

protected:
    void Build(QuorinGame& parGame) override;
};

/// Makes a cell with its owner's orb, which gets an id of its own from a later line.
class CreateOrbLocation : public CreateLocation {
    Q_OBJECT

protected:
    void Build(QuorinGame& parGame) override;
};

} // namespace Kestrom
