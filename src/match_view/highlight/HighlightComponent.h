#pragma once

#include "engine/scene/Behaviour.h"
#include "engine/tween/Tween.h"

Q_MOC_INCLUDE("match/entities/GameEntity.h")

namespace Kestrom {

class EntityLayout;
class GameEntity;
class IngameCardLayout;

/// Shows that an entity is one of the answers to the server's query, and turns a click on it into that answer.
class HighlightComponent : public engine::Behaviour {
    Q_OBJECT
    QML_ANONYMOUS

    LINK(Kestrom::GameEntity, gameEntity);

public:
    virtual void EnableEvent() = 0;
    virtual void DisableEvent() = 0;
    virtual void HighlightClickAction(GameEntity* parGameEntity);
    /// Whether the user is the one to choose now.
    static bool IsHighlightingObject();

protected:
    void OnCreate() override;
    virtual void ConcreteAwake();

    QPointer<EntityLayout> entityLayout;
};

/// A highlight that follows the pointer, and cancels when its entity is clicked without being an answer.
class PointerHighlightComponent : public HighlightComponent {
    Q_OBJECT
    QML_ANONYMOUS

    FIELD(bool, disableCollider, true);

public:
    virtual void HighlightMouseEnterAction(GameEntity* parGameEntity) = 0;
    virtual void HighlightMouseExitAction(GameEntity* parGameEntity) = 0;
    void CancelAction(GameEntity* parGameEntity);

protected:
    virtual bool IsHighlightShown() const = 0;
    /// Routes clicks to the answer or to the cancel entity, and follows the pointer only over an answer.
    void Listen(bool parIsAnswer);

private:
    std::vector<QMetaObject::Connection> listeners;
};

/// For what stands on the board.
class HighlightWorldComponent : public PointerHighlightComponent {
    Q_OBJECT
    QML_ELEMENT

    FIELD(double, normalHighlightValue, 0.2);
    FIELD(double, overHighlightValue, 1);
    /// The part of the highlight whose opacity follows the pointer.
    LINK(QQuickItem, highlight3DRenderer);
    LINK(QQuickItem, highlightObject);

public:
    void EnableEvent() override { Show(true); }
    void DisableEvent() override { Show(false); }
    void HighlightMouseEnterAction(GameEntity* parGameEntity) override;
    void HighlightMouseExitAction(GameEntity* parGameEntity) override;

protected:
    void ConcreteAwake() override;
    bool IsHighlightShown() const override { return engine::IsActiveSelf(highlightObject); }

private:
    void Show(bool parIsAnswer);

    std::optional<engine::Tween> entityScaleSequence;
};

/// For a card in the hand.
class HighlightCardComponent : public PointerHighlightComponent {
    Q_OBJECT
    QML_ELEMENT

    LINK(QQuickItem, highlightBaseParticle);
    LINK(QQuickItem, highlightOverParticle);

public:
    void EnableEvent() override;
    void DisableEvent() override;
    void HighlightMouseEnterAction(GameEntity*) override { ShowParticles(false, true); }
    void HighlightMouseExitAction(GameEntity*) override { ShowParticles(true, false); }

protected:
    void ConcreteAwake() override;
    bool IsHighlightShown() const override;

private:
    void ShowParticles(bool parBase, bool parOver);

    QPointer<IngameCardLayout> ingameCardLayout;
};

/// For an answer that is a button.
class HighlightGuiComponent : public HighlightComponent {
    Q_OBJECT
    QML_ELEMENT

    /// Its `enabled` is switched.
    LINK(QQuickItem, button);

public:
    void EnableEvent() override;
    void DisableEvent() override;
    /// A press on the button that goes on into a drag starts it from the entity.
    void BeginDrag(GameEntity* parGameEntity);

protected:
    void ConcreteAwake() override;
    void OnFrame() override;

private:
    bool isPressedOnButton = false;
};

} // namespace Kestrom
