// What a press, a drag, a hover and a release on an entity mean.

#include "engine/input/Input.h"
#include "match/IngameSceneLayout.h"
#include "match/QuorinGame.h"
#include "match/entities/CancelComponent.h"
#include "match/entities/Location.h"
#include "match/input/HandCardDrag.h"
#include "match/input/InputManager.h"
#include "match/query/Query.h"

namespace Kestrom {
namespace {

/// None for a spectator, whose pointer chooses nothing.
QuorinGame* PlayedGame() {
    QuorinGame* locGame = IngameSceneLayout::GetQuorinGame();
    return locGame && !locGame->IsSpectator() ? locGame : nullptr;
}

bool IsReachedThroughDock(const Query& parQuery, const GameEntity& parTarget) {
    // The dock is the cell remembered while hovering, and it counts only if the query accepts it
    // together with this target.
    const Location* locDock = InputManager::Get().dockedLocation;
    return locDock && parQuery.IsReplyValid(locDock->gameId, parTarget.gameId);
}

bool WouldDropCancel(GameEntity& parEntity) {
    const QuorinGame* locGame = PlayedGame();
    // Without a query or a drag source there is nothing to drop, so the answer is no.
    const auto locQuery = locGame ? locGame->GetCurrentQuery() : nullptr;
    if (!locQuery || !InputManager::Get().GetDragSource())
        return false;
    const GameEntity& locActive = *parEntity.GetActiveEntity();
    // True over the cancel entity itself, and over a target that is valid neither alone nor
    // through the dock.
    return &locActive == locGame->cancelComponent ||
           !(locQuery->IsReplyValid(locActive.gameId) || IsReachedThroughDock(*locQuery, locActive));
}

} // namespace

bool GameEntity::IsDragging() const {
    return InputManager::Get().IsDragging();
}

void GameEntity::OnMouseDownEntity(GameEntity* parEntity, bool parDoesCallCallbacks) {
    if (!PlayedGame())
        return;
    InputManager::Get().SetMouseDownPosition();
    // Lets the new press send its reply once, when it turns into a drag.
    isDragSent = false;
    if (parDoesCallCallbacks)
        emit onMouseDownCallbacks(parEntity);
}

void GameEntity::OnMouseDragEntity() {
    // The reply goes out at most once for a press, only after enough movement, and not while
    // something is already being aimed.
    if (!PlayedGame() || InputManager::Get().GetDragSource() || isDragSent || !IsDragging())
        return;
    isDragSent = true;
    SendGameReply(nullptr);
}

void GameEntity::OnMouseOverEntity(GameEntity* parTarget) {
    InputManager& locInput = InputManager::Get();
    if (const QuorinGame* locGame = PlayedGame(); locGame && parTarget && locInput.GetDragSource()) {
        GameEntity* locActive = parTarget->GetActiveEntity();
        // The last selectable cell passed over is remembered, so moving on from it to a target
        // keeps the path through that cell.
        if (auto* locCell = qobject_cast<Location*>(parTarget); locCell && locCell->isGameReplyEnabled)
            locInput.dockedLocation = locCell;
        // Returning to the source forgets the path chosen so far.
        if (locActive == locInput.GetDragSource())
            locInput.dockedLocation = nullptr;
        const auto locQuery = locGame->GetCurrentQuery();
        // A selectable target that fits neither alone nor through the remembered cell gets the
        // query's default path instead.
        if (locQuery && locActive->isGameReplyEnabled && !locQuery->IsReplyValid(locActive->gameId) &&
            !IsReachedThroughDock(*locQuery, *locActive))
            locInput.dockedLocation = locQuery->GetDefaultPathTo(locActive);
        // Drawn only after the dock is settled, because the arrow bends there.
        locInput.DrawDrag(locActive);
    }
    UpdateCursorState();
}

void GameEntity::UpdateCursorState() {
    InputManager& locInput = InputManager::Get();
    const HandCardDrag& locHandDrag = *locInput.handCardDrag;
    CursorState locState = isGameReplyEnabled ? CursorState::ROLLOVER : CursorState::NORMAL;
    // The order sets the priority: a carried hand card first, then a drop that would cancel, then
    // a held button, and last whether this entity is selectable.
    if (locHandDrag.IsDraggingHandCard() && locInput.GetDragSource())
        locState = locHandDrag.IsConfirmHandCardSnapped() ? CursorState::CANCEL : CursorState::ROLLOVER;
    else if (WouldDropCancel(*this))
        locState = CursorState::CANCEL;
    else if (engine::Input::Get().IsButtonHeld(Qt::LeftButton))
        locState = CursorState::MOUSE_DOWN;
    locInput.SetCursorState(locState);
}

void GameEntity::OnMouseUpEntity(GameEntity* parTarget) {
    const QuorinGame* locGame = PlayedGame();
    const bool locHasDragSource = InputManager::Get().GetDragSource();
    // With nothing being aimed, a press on one entity released on another does nothing.
    if (!locGame || !InputManager::IsLeftClickUp() || (parTarget != this && !locHasDragSource))
        return;
    GameEntity* locActive = parTarget->GetActiveEntity();
    // The query may have gone during the drag, and then there is nothing left to answer, so the
    // drag is just put back.
    if (!locGame->GetCurrentQuery())
        ResetDrag(false);
    else if (locHasDragSource && locActive != locGame->cancelComponent)
        DropOn(parTarget);
    else if (locActive->isGameReplyEnabled)
        locActive->SendGameReply(nullptr);
}

void GameEntity::DropOn(GameEntity* parTarget) {
    const InputManager& locInput = InputManager::Get();
    const auto locQuery = RequireGame().GetCurrentQuery();
    CancelComponent* locCancel = RequireGame().cancelComponent;
    GameEntity* locActive = parTarget->GetActiveEntity();
    // Copied before ResetDrag clears the remembered cell, since the reply below still needs it.
    Location* locDock = locInput.dockedLocation;

    if (locInput.handCardDrag->IsDraggingHandCard() && locInput.handCardDrag->IsConfirmHandCardSnapped()) {
        // A card back in its snap zone means the player changed their mind.
        locCancel->SendGameReply(nullptr);
        ResetDrag(false);
    } else if (locDock != parTarget && IsReachedThroughDock(*locQuery, *locActive)) {
        // Here the cell answers and takes the target along. A drop on the docked cell itself goes
        // to the next case as a plain reply.
        ResetDrag(true);
        // A cell that is no answer by itself would take the choice for a cancel.
        if (locDock->isGameReplyEnabled)
            locDock->SendGameReply(locActive);
        else
            locDock->SendGameReplyCommand(locActive);
    } else if (locQuery->IsReplyValid(locActive->gameId)) {
        ResetDrag(true);
        locActive->SendGameReply(nullptr);
    } else if (locQuery->IsReplyValid(locCancel->gameId)) {
        // An invalid drop cancels only if the query accepts a cancel. Otherwise nothing is sent
        // and the drag stays as it is.
        ResetDrag(false);
        locCancel->SendGameReply(nullptr);
    }
}

void GameEntity::OnRightMouseUpEntity() {
    const QuorinGame* locGame = PlayedGame();
    if (!locGame)
        return;
    emit onRightMouseUpCallbacks();
    if (locGame->cancelComponent->GetIsEnabled())
        locGame->cancelComponent->SendGameReply(nullptr);
    // The steps of GameEntity::ResetDrag are repeated here without the call, because that would
    // clear isDragSent.
    InputManager::Get().ResetDrag(false);
    InputManager::Get().dockedLocation = nullptr;
    // The press may go on; what was just put down must not be picked up by it again.
    isDragSent = true;
}

// Also forgets the dock and allows the next drag to send its reply.
void GameEntity::ResetDrag(bool parHasConfirmedQuery) {
    InputManager::Get().ResetDrag(parHasConfirmedQuery);
    InputManager::Get().dockedLocation = nullptr;
    isDragSent = false;
}

} // namespace Kestrom
