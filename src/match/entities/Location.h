#pragma once

#include "engine/tween/Animator.h"
#include "match/entities/GameEntity.h"

namespace Kestrom {

class GameCard;
class LandLayout;

/// A cell of the board.
class Location : public GameEntity {
    Q_OBJECT
    QML_ELEMENT

public:
    using GameEntity::Initialise;
    void Initialise(int parGameId, int parRow, int parCol);

    /// The token that stands here, while it is an answer.
    GameEntity* GetActiveOccupier() const;
    /// Where the cell stands when no ripple lifts it: what comes to the cell comes here.
    QVector3D RestPosition() const;
    GameEntity* GetActiveEntity() override;

    Ref<LandLayout> landLayout;
    Ref<GameCard> occupierCard;
    int row = 0;
    int col = 0;
};

/// A cell with a well.
class QuorinLocation : public Location {
    Q_OBJECT
    QML_ELEMENT

    LINK(engine::Animator, animator);

public:
    int GetQuorinCount() const { return quorinCount; }
    void SetQuorinCount(int parCount);
    void TriggerQuorinUpdateEvent() { emit onQuorinUpdateEvent(quorinCount); }

signals:
    void onQuorinUpdateEvent(int parCount);

protected:
    void OnCreate() override;

private:
    int quorinCount = 0;
};

} // namespace Kestrom
