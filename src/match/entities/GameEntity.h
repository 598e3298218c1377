#pragma once

#include "engine/world/WorldNode.h"
#include "match/Ref.h"

namespace Kestrom {

class CollisionComponent;
class TokenComponent;

/// Anything that the server can name in a match, and that the player may be asked to choose.
class GameEntity : public engine::WorldNode {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(int entityId MEMBER gameId)

public:
    virtual void Initialise(int parGameId);
    /// Puts the entity back where it belongs, whatever effects did to it.
    virtual void ResetTransform() {}

    TokenComponent* Token() const;
    /// What stands for this card on the board. A land or an orb stands for itself.
    GameEntity* SymbolicEntity() const;
    /// The symbolic entity, unless that is this one, or the card is back in a hand.
    GameEntity* SeparateToken() const;

    virtual void EnableGameReply();
    virtual void DisableGameReply();
    void SetDoesLockGameReply(bool parDoesLock) { isGameReplyLocked = parDoesLock; }
    /// Announces that this entity was chosen. Its highlight decides what is sent.
    virtual void SendGameReply(GameEntity* parSecondEntity);
    /// Answers the query with this entity, or with the pair of this cell and `parSecondEntity`.
    void SendGameReplyCommand(GameEntity* parSecondEntity = nullptr);

    virtual void EnableCollider();
    virtual void DisableCollider();
    /// Whether the pointer can reach this entity's own collider.
    bool IsColliderEnabled() const;

    void TakeDestroyLock() { ++destroyLockCount; }
    void ReleaseDestroyLock() { --destroyLockCount; }
    bool HasDestroyLock() const { return destroyLockCount > 0; }

    virtual bool IsDragging() const;
    /// What pointing at this entity acts on.
    virtual GameEntity* GetActiveEntity() { return this; }
    void OnMouseDownEntity(GameEntity* parEntity, bool parDoesCallCallbacks);
    void OnMouseDragEntity();
    void OnMouseOverEntity(GameEntity* parTarget);
    /// This entity took the press, and `parTarget` is under the release.
    void OnMouseUpEntity(GameEntity* parTarget);
    void OnRightMouseUpEntity();
    void OnMouseEnterEntity() { emit onMouseEnterCallbacks(this); }
    void OnMouseExitEntity() { emit onMouseExitCallbacks(this); }
    void UpdateCursorState();
    void ResetDrag(bool parHasConfirmedQuery);

    int gameId = 0;
    bool isGameReplyEnabled = false;
    bool isGameReplyLocked = false;

signals:
    void enableEventHandler();
    void disableEventHandler();
    void onSendGameReplyCallbacks(Kestrom::GameEntity* parSecondEntity);
    void onMouseDownCallbacks(Kestrom::GameEntity* parEntity);
    void onRightMouseUpCallbacks();
    void onMouseEnterCallbacks(Kestrom::GameEntity* parEntity);
    void onMouseExitCallbacks(Kestrom::GameEntity* parEntity);
    /// After the reply was handed to the match root.
    void onSendReplyCallbacks();
    /// Asks the entity's attention marker to show or hide its hint arrow.
    void onHintArrowShown(bool parIsShown);

protected:
    void OnCreate() override;

private:
    void BindCollision();
    void DropOn(GameEntity* parTarget);

    QPointer<CollisionComponent> collisionComponent;
    bool isDragSent = false;
    int destroyLockCount = 0;
};

} // namespace Kestrom
