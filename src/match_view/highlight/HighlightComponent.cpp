/*
 * Marks the entities that can answer the server's query and routes the clicks on them. OnCreate
 * finds the entity's layout and runs ConcreteAwake, where the concrete kinds set their starting
 * look before the base subscribes to the entity's enable and disable events. On the board and in
 * the hand those events swap the pointer listeners, so that a click goes either to the answer or
 * to the cancel entity. A button only has its enabled state switched, and carries a drag itself,
 * frame by frame.
 */
#include "match_view/highlight/HighlightComponent.h"

#include "engine/input/Input.h"
#include "engine/scene/Stage.h"
#include "engine/tween/Steps.h"
#include "engine/world/World.h"
#include "match/IngameSceneLayout.h"
#include "match/QuorinGame.h"
#include "match/entities/CancelComponent.h"
#include "match/input/CollisionComponent.h"
#include "match/input/InputManager.h"
#include "match_view/board/TokenLayout.h"
#include "match_view/cards/IngameCardLayout.h"
#include "ui/kit/Clickable.h"

using namespace engine;

namespace Kestrom {

void HighlightComponent::OnCreate() {
    entityLayout = GetComponent<EntityLayout>(gameEntity);
    ConcreteAwake();
}

void HighlightComponent::ConcreteAwake() {
    const GameEntity* locEntity = &Require(gameEntity, "entity of a highlight");
    Subscribe(locEntity, &GameEntity::enableEventHandler, this, &HighlightComponent::EnableEvent);
    Subscribe(locEntity, &GameEntity::disableEventHandler, this, &HighlightComponent::DisableEvent);
}

void HighlightComponent::HighlightClickAction(GameEntity* parGameEntity) {
    gameEntity->SendGameReplyCommand(parGameEntity);
}

// False without a running game, and for a spectator even on a turn that counts as his own.
bool HighlightComponent::IsHighlightingObject() {
    const QuorinGame* locGame = IngameSceneLayout::GetQuorinGame();
    return locGame && locGame->IsMyTurn() && !locGame->IsSpectator();
}

void PointerHighlightComponent::Listen(bool parIsAnswer) {
    using Self = PointerHighlightComponent;
    // The old listeners go first, whichever state follows. Otherwise two enable events in a row
    // would leave two click listeners, and one click would send the answer twice.
    for (const QMetaObject::Connection& locListener : std::exchange(listeners, {}))
        disconnect(locListener);
    const auto locListen = [this](auto parSignal, void (Self::*parAction)(GameEntity*)) {
        listeners.push_back(Subscribe(gameEntity, parSignal, this, parAction));
    };
    // What is no answer listens for clicks alone, so the pointer passing over it changes nothing.
    if (!parIsAnswer)
        return locListen(&GameEntity::onSendGameReplyCallbacks, &Self::CancelAction);
    locListen(&GameEntity::onSendGameReplyCallbacks, &Self::HighlightClickAction);
    // Whose turn it is gets read only here. A later change of turn reaches the pointer listeners
    // at the next call.
    if (IsHighlightingObject()) {
        locListen(&GameEntity::onMouseEnterCallbacks, &Self::HighlightMouseEnterAction);
        locListen(&GameEntity::onMouseExitCallbacks, &Self::HighlightMouseExitAction);
    }
}

void PointerHighlightComponent::CancelAction(GameEntity* parGameEntity) {
    // While the highlight is shown the click belongs to the answer, and must not cancel as well.
    if (IsHighlightShown())
        return;
    if (CancelComponent* locCancel = RequireGame().cancelComponent; locCancel && locCancel->GetIsEnabled())
        locCancel->SendGameReplyCommand(parGameEntity);
}

void HighlightWorldComponent::ConcreteAwake() {
    SetActive(highlightObject, false);
    HighlightComponent::ConcreteAwake();
}

void HighlightWorldComponent::Show(bool parIsAnswer) {
    if (disableCollider)
        gameEntity->DisableCollider();
    SetActive(highlightObject, parIsAnswer);
    // The look is put to rest by hand because Listen may drop the exit listener. An entity that
    // stops being an answer under the pointer would otherwise keep its raised opacity and scale.
    HighlightMouseExitAction(gameEntity);
    Listen(parIsAnswer);
}

void HighlightWorldComponent::HighlightMouseEnterAction(GameEntity*) {
    if (highlight3DRenderer)
        highlight3DRenderer->setOpacity(overHighlightValue);
    // The scale moves only while something is being dragged; a plain hover changes the opacity
    // alone.
    if (!entityLayout || !InputManager::Get().GetDragSource())
        return;
    if (entityScaleSequence)
        entityScaleSequence->Kill();
    const bool locIsToken = qobject_cast<TokenLayout*>(entityLayout);
    // A token's body is set to 1 and its tween aims at 1.5; any other layout's body is set to 1.2
    // and its tween aims at 1. OutBack runs a little past the end value before it settles there.
    entityLayout->Body()->SetLocalScale(QVector3D(1, 1, 1) * (locIsToken ? 1 : 1.2F));
    entityScaleSequence = tween::Scale(entityLayout->Item(), locIsToken ? 1.5 : 1, 0.25).SetEase(QEasingCurve::OutBack);
}

void HighlightWorldComponent::HighlightMouseExitAction(GameEntity*) {
    if (highlight3DRenderer)
        highlight3DRenderer->setOpacity(normalHighlightValue);
    // Set only by an entry during a drag, and kept after the tween has ended, so a late exit still
    // restores the scale. A second exit finds it empty and leaves the scale alone.
    if (!entityScaleSequence)
        return;
    std::exchange(entityScaleSequence, {})->Kill();
    entityLayout->Body()->SetLocalScale({1, 1, 1});
}

void HighlightCardComponent::ConcreteAwake() {
    ingameCardLayout = &Require(GetComponent<IngameCardLayout>(gameEntity), "layout of a card");
    ingameCardLayout->DisableHighlight();
    ShowParticles(false, false);
    HighlightComponent::ConcreteAwake();
}

void HighlightCardComponent::EnableEvent() {
    ingameCardLayout->EnableHighlight();
    ShowParticles(true, false);
    Listen(true);
}

void HighlightCardComponent::DisableEvent() {
    ingameCardLayout->DisableHighlight();
    ShowParticles(false, false);
    Listen(false);
}

// Asked of the layout and not of the particles, since the pointer swaps those while the highlight
// stays on.
bool HighlightCardComponent::IsHighlightShown() const {
    return ingameCardLayout->IsHighlightEnabled();
}

void HighlightCardComponent::ShowParticles(bool parBase, bool parOver) {
    SetActive(highlightBaseParticle, parBase);
    SetActive(highlightOverParticle, parOver);
}

void HighlightGuiComponent::ConcreteAwake() {
    // A button that is first shown while its entity is an answer missed the event that enabled it.
    Require(button, "button of a highlight").setEnabled(gameEntity && gameEntity->isGameReplyEnabled);
    HighlightComponent::ConcreteAwake();
    // Subscribed once for good, unlike the pointer kinds, whose click listener changes with the
    // enable and disable events.
    Subscribe(gameEntity, &GameEntity::onSendGameReplyCallbacks, this, &HighlightComponent::HighlightClickAction);
}

void HighlightGuiComponent::EnableEvent() {
    button->setEnabled(true);
}

void HighlightGuiComponent::DisableEvent() {
    // The button of an entity that is being dragged stays enabled, even when the entity stops
    // being an answer.
    button->setEnabled(InputManager::Get().GetDragSource() == gameEntity);
}

void HighlightGuiComponent::BeginDrag(GameEntity* parGameEntity) {
    if (button->isEnabled())
        gameEntity->OnMouseDownEntity(parGameEntity, true);
}

void HighlightGuiComponent::OnFrame() {
    // The button holds the pointer from its press to its release, so the board's colliders hear of neither: the drag
    // is carried here, as a press on the entity would carry it.
    const Input& locInput = Input::Get();
    const auto* locButton = qobject_cast<const Clickable*>(button.get());
    // The flag splits a drag into phases. The frame that first sees the press sends the mouse
    // down, later frames with the left button held send the drag, and the first frame after the
    // release sends the drop. A button that is not a Clickable never gets past the first phase.
    if (!isPressedOnButton) {
        isPressedOnButton = locButton && locButton->isPressed && locInput.IsButtonHeld(Qt::LeftButton);
        if (isPressedOnButton)
            BeginDrag(gameEntity);
    } else if (locInput.IsButtonHeld(Qt::LeftButton)) {
        gameEntity->OnMouseDragEntity();
    } else {
        isPressedOnButton = false;
        // Let go over the board: the drop goes to what lies there, as at the end of any drag.
        const QPointF locPoint = locInput.Position();
        // Only a point where the world itself would take the press has a target. Let go over
        // another item of the interface, the drag ends without a drop.
        GameEntity* locTarget = qobject_cast<World*>(Stage::Get().PressTargetAt(locPoint))
                                    ? CollisionComponent::GetMouseTarget(locPoint)
                                    : nullptr;
        if (locTarget && gameEntity)
            gameEntity->OnMouseUpEntity(locTarget);
    }
}

} // namespace Kestrom
