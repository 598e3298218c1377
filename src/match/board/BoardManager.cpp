/*
 * Maps grid cells to scene positions, stores the location of each cell, and sends ripples outward
 * from one of them. The ripple walks the grid ring by ring through ComputeNeighbors, and
 * WaveElement gives each cell its own delayed movement. Its working lists are members that are
 * refilled for each ripple.
 */
#include "match/board/BoardManager.h"

#include "engine/tween/Steps.h"
#include "match/entities/MoveAnimationLockHelper.h"
#include "match_view/board/LandLayout.h"

namespace Kestrom {

// With the default fields, row 0 of column 0 lies at x = (0 - 7) * 0.45 + 2.5 = -0.65 and z =
// (1.673 * 8 - 8) * 0.45 = 2.42. A higher row lowers z, and an odd column adds half a row to it.
QVector3D BoardManager::GetLocationPosition(int parRow, int parColumn) const {
    const float locX = float(parColumn) * std::sqrt(columntOffset) - float(columnCount);
    const float locZ = std::sqrt(rowOffset) * (float(parColumn % 2) / 2 + float(rowCount - parRow)) - float(rowCount);
    return initialOffset + QVector3D(locX, 0, locZ) * locationSize / 2;
}

void BoardManager::AddLocation(Location* parLocation) {
    // The array has the fixed size of `Cell`, so this check guards the write whatever
    // `columnCount` and `rowCount` say.
    if (!Cell{parLocation->col, parLocation->row}.IsInGrid())
        throw engine::Failure(parLocation->objectName() + " is outside the board");
    locations[parLocation->col][parLocation->row] = parLocation;
}

Location* BoardManager::At(Cell parCell) const {
    return parCell.IsInGrid() ? locations[parCell.col][parCell.row].data() : nullptr;
}

// Cells at the edge get fewer than six: column 0, row 0 has three.
QList<Location*> BoardManager::ComputeNeighbors(const Location* parLocation) const {
    QList<Location*> locNeighbors;
    for (const Cell locCell : Cell{parLocation->col, parLocation->row}.Neighbours())
        if (Location* locNeighbor = At(locCell))
            locNeighbors.append(locNeighbor);
    return locNeighbors;
}

void BoardManager::CentricWave(Location* parLocation, float parWeightFactor) {
    constexpr float FAINTEST_WEIGHT = 0.05F;
    if (!parLocation)
        return;
    currentWave = {parLocation};
    centricTotalNeighbors = {parLocation};
    float locWeight = 1;
    // With a factor of 0.35 the weights run 1, 0.35, 0.1225 and then 0.043, which is below the
    // limit, so three rings move, the centre included.
    for (int locWave = 0; !currentWave.isEmpty() && locWeight > FAINTEST_WEIGHT; ++locWave) {
        nextWave.clear();
        for (Location* locCell : std::as_const(currentWave)) {
            engine::WorldNode* locElement = locCell;
            if (locCell->landLayout)
                locElement = locCell->landLayout->Body();
            WaveElement(*locCell, locElement, locWave, locWeight);
            for (Location* locNeighbor : ComputeNeighbors(locCell)) {
                if (!centricTotalNeighbors.contains(locNeighbor)) {
                    centricTotalNeighbors.append(locNeighbor);
                    nextWave.append(locNeighbor);
                }
            }
        }
        currentWave.swap(nextWave);
        locWeight *= parWeightFactor;
    }
}

void BoardManager::WaveElement(const Location& parLocation, engine::WorldNode* parElement, int parWaveCount,
                               float parWeight) {
    // Not the element's own position: a ripple that starts during another would leave it displaced for good.
    const QVector3D locRest = parLocation.RestPosition();
    // The centre dips while the outer rings rise.
    const QVector3D locOffset = waveUpTweenVector * (parWaveCount > 0 ? parWeight : -parWeight);

    engine::Timeline locSequence;
    locSequence.AppendInterval((parWaveCount + 1) * 0.125)
        .Append(engine::tween::Move(parElement, locRest + locOffset, 0.25).SetEase(engine::Ease::OutBack))
        .Append(engine::tween::Move(parElement, locRest, 0.4).SetEase(engine::Ease::OutBack));
    if (engine::GetComponent<MoveAnimationLockHelper>(parElement))
        MoveAnimationLockHelper::AddLockInSequence(parElement, locSequence);
}

} // namespace Kestrom
