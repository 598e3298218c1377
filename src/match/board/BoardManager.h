#pragma once

#include "engine/scene/Behaviour.h"
#include "match/board/Cell.h"
#include "match/entities/Location.h"

namespace Kestrom {

/// Keeps the grid of cells, knows where each lies, and runs ripples through them.
class BoardManager : public engine::Behaviour {
    Q_OBJECT
    QML_ELEMENT

    FIELD(int, columnCount, 7);
    FIELD(int, rowCount, 8);
    FIELD(float, columntOffset, 2.1F);
    FIELD(float, rowOffset, 2.8F);
    FIELD(float, locationSize, 0.9F);
    FIELD(QVector3D, waveUpTweenVector, 0, 0.18F, 0);
    FIELD(QVector3D, initialOffset, 2.5F, 0, 0);

public:
    QVector3D GetLocationPosition(int parRow, int parColumn) const;
    void AddLocation(Location* parLocation);
    /// None outside the grid, and where there is no cell.
    Location* At(Cell parCell) const;
    QList<Location*> ComputeNeighbors(const Location* parLocation) const;

    /// Each ring moves `parWeightFactor` times as much as the one before.
    void CentricWave(Location* parLocation, float parWeightFactor);

private:
    void WaveElement(const Location& parLocation, engine::WorldNode* parElement, int parWaveCount, float parWeight);

    Ref<Location> locations[Cell::COLUMNS][Cell::ROWS];
    QList<Location*> currentWave;
    QList<Location*> nextWave;
    QList<Location*> centricTotalNeighbors;
};

} // namespace Kestrom
