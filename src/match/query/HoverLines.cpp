/*
 * Shows the pointer of the player on turn to everyone else who has the match open. An enter line
 * and a leave line each carry one entity id and look it up in the running match; without a match
 * or a known entity they change nothing. What is shown as a card reacts by zooming, what stands on
 * the board by its reply state, and spectators also get a highlight. A third line replaces the
 * list of hinted answers, which replies are checked against later.
 */
#include "match/query/HoverLines.h"

#include "match/IngameSceneLayout.h"
#include "match/QuorinGame.h"
#include "match/entities/GameCard.h"
#include "match/entities/Player.h"
#include "match/entities/TokenComponent.h"
#include "match/input/InputManager.h"
#include "match/query/Query.h"
#include "match/zones/Zone.h"
#include "match_view/cards/CardZoomComponent.h"
#include "match_view/highlight/HighlightComponent.h"

namespace Kestrom {
namespace {

using engine::GetComponent;

/// The zoom of a card that is shown as a card; none for anything on the board.
CardZoomComponent* ZoomOf(GameEntity& parEntity) {
    // A token counts as on the board once it has a location, so a card whose token has none yet
    // can still zoom. Null also comes back for an entity without a zoom component, and callers
    // treat both cases alike.
    return parEntity.SeparateToken() && parEntity.Token()->location ? nullptr
                                                                    : GetComponent<CardZoomComponent>(&parEntity);
}

bool IsInActivePlayersHand(const QuorinGame& parGame, const GameCard* parCard) {
    const Player* locOwner = parCard ? parCard->GetOwner() : nullptr;
    const Zone* locHand = locOwner ? locOwner->GetZone(ZoneType::hand) : nullptr;
    return locHand && locOwner->gameId == parGame.currentPlayerTurnGameId && locHand->Contains(parCard);
}

/// The answers that a player is offered stay lit, wherever a pointer goes.
bool IsOnOffer(const QuorinGame& parGame, const GameEntity& parEntity) {
    // A waiting opponent fails the second test, so for them nothing is on offer and a leaving
    // pointer may switch any entity off.
    const auto locQuery = parGame.GetCurrentQuery();
    return locQuery && (parGame.IsSpectator() || parGame.IsMyTurn()) &&
           (locQuery->GetGameObjectIds().contains(parEntity.gameId) ||
            InputManager::Get().GetDragSource() == &parEntity);
}

} // namespace

engine::Routine EnableHoverGameEntity::ConcreteRun() {
    gameEntityId = Parameter<int>(1);
    if (QuorinGame* locGame = IngameSceneLayout::GetQuorinGame())
        EnableHover(*locGame);
    co_return;
}

void EnableHoverGameEntity::EnableHover(QuorinGame& parGame) const {
    // The player on turn stops here, since clearing all entities below would put out the answers
    // of their own query.
    if (parGame.IsMyTurn() && !parGame.IsSpectator())
        return;
    // Cleared before the lookup, so a waiting player has at most the newly reached entity lit, and
    // none if its id is unknown.
    if (!parGame.IsSpectator())
        parGame.DisableAllGameEntities();
    GameEntity* locEntity = parGame.GetGameEntity(gameEntityId);
    if (!locEntity)
        return;

    CardZoomComponent* locZoom = ZoomOf(*locEntity);
    if (!locZoom)
        locEntity->EnableGameReply();
    else if (!locZoom->IsCursorOnCard() && IsInActivePlayersHand(parGame, qobject_cast<GameCard*>(locEntity)))
        locZoom->ZoomIn(true);
    if (auto* locHighlight = GetComponent<HighlightWorldComponent>(locEntity); locHighlight && parGame.IsSpectator())
        locHighlight->HighlightMouseEnterAction(locEntity);
}

engine::Routine DisableHoverGameEntity::ConcreteRun() {
    gameEntityId = Parameter<int>(1);
    if (const QuorinGame* locGame = IngameSceneLayout::GetQuorinGame())
        DisableHover(*locGame);
    co_return;
}

void DisableHoverGameEntity::DisableHover(const QuorinGame& parGame) const {
    GameEntity* locEntity = parGame.GetGameEntity(gameEntityId);
    if (!locEntity)
        return;

    CardZoomComponent* locZoom = ZoomOf(*locEntity);
    if (locZoom && !locZoom->IsCursorOnCard()) {
        if (locZoom->IsZoomed())
            locZoom->ZoomOut();
    } else if (!IsOnOffer(parGame, *locEntity)) {
        locEntity->DisableGameReply();
    }
    if (auto* locHighlight = GetComponent<HighlightWorldComponent>(locEntity); locHighlight && parGame.IsSpectator())
        locHighlight->HighlightMouseExitAction(locEntity);
}

engine::Routine HintPossibleAnswers::ConcreteRun() {
    QList<Ref<GameEntity>> locHinted;
    for (int locPart = 1; HasParameter(locPart); ++locPart) {
        GameEntity& locEntity = RequireGame().RequireEntity(Parameter<int>(locPart));
        locHinted.append(locEntity.SeparateToken() ? locEntity.SeparateToken() : &locEntity);
    }
    // Must come before the assignment: it hides the arrows by walking the old list. Without
    // parameters the new list is empty, which lets every answer through again.
    RequireGame().ClearHintedAnswers();
    RequireGame().hintedPossibleAnswers = locHinted;
    co_return;
}

} // namespace Kestrom
