/*
 * Translates the pointer signals of the colliders below it into calls on one game entity, and
 * reports hovers to the other side over the match connection. A press also begins a hover and a
 * release also ends one, while isHovered keeps enter and exit in pairs however often the signals
 * repeat. The handlers run only with an entity set and a match present, so most of them use the
 * entity without a test of their own.
 */
#include "match/input/CollisionComponent.h"

#include "data/rooms/DataRoomGameSpectators.h"
#include "data/store/DataManager.h"
#include "engine/input/Input.h"
#include "engine/world/World.h"
#include "link/net/GameNetworkManager.h"
#include "match/IngameSceneLayout.h"
#include "match/QuorinGame.h"
#include "match/entities/GameCard.h"
#include "match/entities/Location.h"
#include "match/input/HandCardDrag.h"
#include "match/input/InputManager.h"
#include "match/zones/HandZone.h"
#include "match_view/cards/IngameCardLayout.h"

namespace Kestrom {
namespace {

using engine::Collider;

// Gives null once the match has ended. Hover events and reports then stop, while presses and
// releases still reach the entity.
QuorinGame* RunningGame() {
    QuorinGame* locGame = IngameSceneLayout::GetQuorinGame();
    return locGame && !locGame->hasGameEnded ? locGame : nullptr;
}

/// What the other side is told about while the pointer is on this entity.
const GameEntity* Reported(const GameEntity* parEntity) {
    const auto* locCell = qobject_cast<const Location*>(parEntity);
    // A card standing on a cell is reported in place of the cell, even when the cell is no answer.
    // An empty cell is reported only as a possible answer, and other entities go through
    // unchanged.
    if (locCell && locCell->occupierCard)
        return locCell->occupierCard.data();
    return !locCell || locCell->isGameReplyEnabled ? parEntity : nullptr;
}

} // namespace

void CollisionComponent::SetGameEntity(GameEntity* parGameEntity) {
    gameEntity = parGameEntity;
}

void CollisionComponent::OnCreate() {
    const std::pair<void (Collider::*)(), void (CollisionComponent::*)()> locHandlers[]{
        {&Collider::onPointerDown, &CollisionComponent::OnPress},
        {&Collider::onPointerDrag, &CollisionComponent::OnDrag},
        {&Collider::onPointerUp, &CollisionComponent::OnRelease},
        {&Collider::onPointerEnter, &CollisionComponent::OnHoverBegins},
        {&Collider::onPointerOver, &CollisionComponent::OnHoverStays},
        {&Collider::onPointerExit, &CollisionComponent::OnHoverEnds},
    };
    // Subscribing happens once, but the entity is looked up at each event, so SetGameEntity may
    // come later or change it.
    for (const Collider* locCollider : engine::GetComponentsInChildren<Collider>(this, true))
        for (const auto& [locSignal, locHandler] : locHandlers)
            engine::Subscribe(locCollider, locSignal, this, [this, locRun = locHandler] {
                // Cards are also shown outside matches, where there is nothing to choose.
                if (gameEntity && IngameSceneLayout::GetQuorinGame())
                    (this->*locRun)();
            });
}

// Climbs from the collider that was hit to the component around it. A miss at any step, or no
// match at all, gives null, which callers have to expect.
GameEntity* CollisionComponent::GetMouseTarget(QPointF parScreenPoint) {
    QuorinGame* locGame = IngameSceneLayout::GetQuorinGame();
    const engine::World* locWorld = locGame ? engine::World::Of(locGame) : nullptr;
    const Collider* locHit = locWorld ? locWorld->Pick(parScreenPoint) : nullptr;
    const auto* locCollision = locHit ? engine::GetComponentInParent<CollisionComponent>(locHit->Item()) : nullptr;
    return locCollision ? locCollision->gameEntity.data() : nullptr;
}

bool CollisionComponent::IsCardAsSeenInHand() const {
    const auto* locCard = qobject_cast<GameCard*>(gameEntity.data());
    return locCard && !locCard->IsOptionCard() && locCard->Layout() && locCard->Layout()->GetIsInHand();
}

void CollisionComponent::OnPress() {
    // The button state has to belong to this frame before the entity records the press.
    InputManager::ForceInputRefresh();
    // A cell that can be chosen sends at the press the same message that ends a hover.
    if (qobject_cast<Location*>(gameEntity.data()) && gameEntity->isGameReplyEnabled)
        SendHighlightMessage("hd", gameEntity);
    // A click only looks at a card in the hand. While something else is being aimed, it may be the target.
    const GameEntity* locDragSource = InputManager::Get().GetDragSource();
    // Pressing a hand card and letting go at once therefore only ends the hover. Real movement
    // clears the flag in OnDrag, and the release then acts on a target.
    doesNextMouseUpBehaveAsMouseExit = IsCardAsSeenInHand() && !locDragSource;
    gameEntity->OnMouseDownEntity(gameEntity, !IsCardAsSeenInHand());
    // A press may arrive with no enter before it. If the hover is already on, this call does
    // nothing.
    OnHoverBegins();
}

void CollisionComponent::OnDrag() {
    // Stays false until the pointer has gone the minimum distance, so a slight tremble leaves a
    // click a click.
    if (!gameEntity->IsDragging())
        return;
    doesNextMouseUpBehaveAsMouseExit = false;
    gameEntity->OnMouseDragEntity();
}

void CollisionComponent::OnRelease() {
    if (!doesNextMouseUpBehaveAsMouseExit && InputManager::IsLeftClickUp()) {
        // A carried card is a frame behind a fast pointer.
        const HandCardDrag& locHandDrag = *InputManager::Get().handCardDrag;
        // A card carried out of its snap zone is its own target. Otherwise the target is whatever
        // lies under the pointer, possibly nothing.
        GameEntity* locTarget = locHandDrag.IsDraggingHandCard() && !locHandDrag.IsConfirmHandCardSnapped()
                                    ? locHandDrag.GetConfirmingHandCard()
                                    : GetMouseTarget(engine::Input::Get().Position());
        if (locTarget)
            gameEntity->OnMouseUpEntity(locTarget);
    }
    OnHoverEnds();
}

void CollisionComponent::OnHoverBegins() {
    const QuorinGame* locGame = RunningGame();
    // The flag is set before the game is tested, so it follows the pointer even when no match is
    // running.
    if (std::exchange(isHovered, true) || !locGame)
        return;
    // A card is not reported from a hidden board, nor from the opponent's hand, which the other side knows.
    const auto* locCard = qobject_cast<GameCard*>(gameEntity.data());
    const HandZone* locOpponentHand = locGame->GetOpponentHand();
    if (!locCard || (locGame->IsActiveSelf() && !(locOpponentHand && locOpponentHand->Contains(locCard))))
        SendHighlightMessage("he", Reported(gameEntity));
    // The entity learns of the hover even when nothing was reported.
    gameEntity->OnMouseEnterEntity();
}

void CollisionComponent::OnHoverStays() {
    gameEntity->OnMouseOverEntity(gameEntity);
    // A finger held still long enough counts as a right click too, through
    // InputManager::RefreshTouch.
    if (InputManager::IsRightClickUp())
        gameEntity->OnRightMouseUpEntity();
}

void CollisionComponent::OnHoverEnds() {
    // On a release this runs after the entity has acted on the click, so the reference is tested
    // again.
    if (!std::exchange(isHovered, false) || !RunningGame() || !gameEntity)
        return;
    SendHighlightMessage("hd", Reported(gameEntity));
    gameEntity->OnMouseExitEntity();
}

void CollisionComponent::SendHighlightMessage(const QString& parName, const GameEntity* parEntity) {
    const QuorinGame* locGame = RunningGame();
    if (!parEntity || parEntity->gameId == 0 || !locGame || !locGame->IsMyTurn() || locGame->IsSpectator())
        return;
    // Outside PVP, messages go out only while the spectator list has entries.
    if (locGame->gameType != QuorinGame::GameType::PVP &&
        DataManager::Get().GetDatas<Account>(DataManager::DATAROOM_NAME_ID_GAME_SPECTATORS).isEmpty())
        return;
    GameNetworkManager& locConnection = *IngameSceneLayout::Get().GetGameNetworkManager();
    // The parameter must be appended before the command that carries it is sent.
    locConnection.AppendParameter("id", parEntity->gameId);
    locConnection.SendCommand(parName);
}

} // namespace Kestrom
