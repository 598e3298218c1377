#pragma once

#include "match/entities/GameEntity.h"

namespace Kestrom {

/// Turns the pointer events of the colliders inside it into events of its entity. Hiding it switches them off.
class CollisionComponent : public engine::WorldNode {
    Q_OBJECT
    QML_ELEMENT

public:
    void SetGameEntity(GameEntity* parGameEntity);
    static GameEntity* GetMouseTarget(QPointF parScreenPoint);
    /// Tells the other side where the pointer of the active player rests.
    static void SendHighlightMessage(const QString& parName, const GameEntity* parEntity);

protected:
    void OnCreate() override;

private:
    void OnPress();
    void OnDrag();
    void OnRelease();
    void OnHoverBegins();
    void OnHoverStays();
    void OnHoverEnds();
    bool IsCardAsSeenInHand() const;

    Ref<GameEntity> gameEntity;
    bool isHovered = false;
    bool doesNextMouseUpBehaveAsMouseExit = false;
};

} // namespace Kestrom
