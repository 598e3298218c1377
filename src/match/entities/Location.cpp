/*
 * Gives a board cell its grid coordinates, works out where it rests in the world, and picks the
 * entity that answers for it. Initialise stores the row and column that RestPosition later uses,
 * so it has to run first. A quorin cell also keeps a count, which it announces on creation and at
 * each SetQuorinCount.
 */
#include "match/entities/Location.h"

#include "match/IngameSceneLayout.h"
#include "match/QuorinGame.h"
#include "match/board/BoardManager.h"
#include "match/entities/GameCard.h"

namespace Kestrom {

void Location::Initialise(int parGameId, int parRow, int parCol) {
    GameEntity::Initialise(parGameId);
    SetLocalPosition(RequireGame().boardManager->GetLocationPosition(parRow, parCol));
    const char* locClass = qobject_cast<QuorinLocation*>(this) ? "QuorinLocation" : "Location";
    // The name puts the column first: row 2, column 3 gives "Location [ 3, 2 ]".
    setObjectName(QString("%1 [ %2, %3 ]").arg(locClass).arg(parCol).arg(parRow));
    row = parRow;
    col = parCol;
}

GameEntity* Location::GetActiveOccupier() const {
    return occupierCard && occupierCard->isGameReplyEnabled ? occupierCard->SymbolicEntity() : nullptr;
}

QVector3D Location::RestPosition() const {
    const QuorinGame* locGame = IngameSceneLayout::GetQuorinGame();
    if (!locGame || !locGame->boardManager)
        return Position();
    const QVector3D locPlace = locGame->boardManager->GetLocationPosition(row, col);
    const auto* locDock = qobject_cast<engine::WorldNode*>(parentItem());
    // The board manager's position is local to the parent, so the parent's pose has to be applied
    // to get a world position.
    return locDock ? locDock->WorldPose().Apply(locPlace) : locPlace;
}

GameEntity* Location::GetActiveEntity() {
    GameEntity* locOccupier = GetActiveOccupier();
    return locOccupier ? locOccupier : this;
}

void QuorinLocation::OnCreate() {
    Location::OnCreate();
    TriggerQuorinUpdateEvent();
}

void QuorinLocation::SetQuorinCount(int parCount) {
    quorinCount = parCount;
    TriggerQuorinUpdateEvent();
}

} // namespace Kestrom
