/*
 * Gives a match entity its id, its collider and its part in answering queries. A card with a
 * separate token passes enabling and disabling on to that token, while its own flag changes too.
 * SendGameReply only emits a signal; SendGameReplyCommand is what hands the ids to the match.
 */
#include "match/entities/GameEntity.h"

#include "match/IngameSceneLayout.h"
#include "match/QuorinGame.h"
#include "match/entities/TokenComponent.h"
#include "match/input/CollisionComponent.h"
#include "match/input/InputManager.h"
#include "match_view/cards/IngameCardLayout.h"

namespace Kestrom {

void GameEntity::OnCreate() {
    BindCollision();
}

void GameEntity::Initialise(int parGameId) {
    gameId = parGameId;
    BindCollision();
}

// Binds the first collider whose nearest entity is this one and keeps it. The collider methods
// call this again, so a collider that appears after creation is still found.
void GameEntity::BindCollision() {
    if (collisionComponent)
        return;
    // The match root holds other entities, whose colliders are not its own.
    for (CollisionComponent* locCollision : engine::GetComponentsInChildren<CollisionComponent>(this, true))
        if (engine::GetComponentInParent<GameEntity>(locCollision) == this)
            return (collisionComponent = locCollision)->SetGameEntity(this);
}

TokenComponent* GameEntity::Token() const {
    return engine::GetComponent<TokenComponent>(Item());
}

GameEntity* GameEntity::SymbolicEntity() const {
    const TokenComponent* locLink = Token();
    return locLink ? locLink->symbolicEntity.data() : nullptr;
}

GameEntity* GameEntity::SeparateToken() const {
    GameEntity* locToken = SymbolicEntity();
    const auto* locLayout = locToken ? engine::GetComponent<IngameCardLayout>(Item()) : nullptr;
    // A card in the hand gives null even if its token exists, so that calls act on the card
    // itself.
    return locToken == this || (locLayout && locLayout->GetIsInHand()) ? nullptr : locToken;
}

// With a separate token the card emits its disable signal even while being enabled, because the
// token takes over, unless it is locked. Without one the enable signal is emitted only on the
// change from disabled, so repeated calls announce it once.
void GameEntity::EnableGameReply() {
    if (GameEntity* locToken = SeparateToken()) {
        if (!locToken->isGameReplyLocked)
            locToken->EnableGameReply();
        emit disableEventHandler();
    } else if (!isGameReplyEnabled) {
        emit enableEventHandler();
    }
    isGameReplyEnabled = true;
}

void GameEntity::DisableGameReply() {
    if (GameEntity* locToken = SeparateToken())
        locToken->DisableGameReply();
    emit disableEventHandler();
    isGameReplyEnabled = false;
}

void GameEntity::SendGameReply(GameEntity* parSecondEntity) {
    emit onSendGameReplyCallbacks(parSecondEntity);
}

void GameEntity::SendGameReplyCommand(GameEntity* parSecondEntity) {
    QuorinGame* locGame = IngameSceneLayout::GetQuorinGame();
    // Checked before anything changes, so a refused reply leaves the drag and the hints as they
    // were.
    if (!locGame || !locGame->CheckIsReplyAllowedByHintedAnswers(gameId))
        return;
    InputManager::Get().SetDragSource(nullptr);
    // A pair of an entity with itself is sent as a single answer: 12 with 12 sends just 12.
    if (parSecondEntity && parSecondEntity->gameId != gameId)
        locGame->SendGameReply(gameId, parSecondEntity->gameId);
    else
        locGame->SendGameReply(gameId);
    emit onSendReplyCallbacks();
    locGame->ClearHintedAnswers();
}

void GameEntity::EnableCollider() {
    BindCollision();
    engine::SetActive(collisionComponent, true);
}

void GameEntity::DisableCollider() {
    BindCollision();
    engine::SetActive(collisionComponent, false);
}

bool GameEntity::IsColliderEnabled() const {
    return collisionComponent && collisionComponent->IsActiveAndEnabled();
}

} // namespace Kestrom
