#include "match/entities/Location.h"

#include "match/QuorinGame.h"
#include "match/board/BoardManager.h"
#include "match/entities/GameCard.h"

namespace Kestrom {

void Location::Initialise(int parGameId, int parRow, int parCol) {
    GameEntity::Initialise(parGameId);
    SetLocalPosition(RequireGame().boardManager->GetLocationPosition(parRow, parCol));
    const char* locClass = qobject_cast<QuorinLocation*>(this) ? "QuorinLocation" : "Location";
    setObjectName(QString("%1 [ %2, %3 ]").arg(locClass).arg(parCol).arg(parRow));
    row = parRow;
    col = parCol;
}

GameEntity* Location::GetActiveOccupier() const {
    return occupierCard && occupierCard->isGameReplyEnabled ? occupierCard->SymbolicEntity() : nullptr;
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
