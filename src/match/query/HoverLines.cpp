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
    const auto locQuery = parGame.GetCurrentQuery();
    return locQuery && (parGame.IsSpectator() || parGame.IsMyTurn()) &&
           (locQuery->GetGameObjectIds().contains(parEntity.gameId) ||
            InputManager::Get().GetDragSource() == &parEntity);
}

} // namespace

engine::Routine EnableHoverGameEntity::ConcreteRun() {
    const int locId = Parameter<int>(1);
    QuorinGame* locGame = IngameSceneLayout::GetQuorinGame();
    if (!locGame || (locGame->IsMyTurn() && !locGame->IsSpectator()))
        co_return;
    if (!locGame->IsSpectator())
        locGame->DisableAllGameEntities();
    GameEntity* locEntity = locGame->GetGameEntity(locId);
    if (!locEntity)
        co_return;

    CardZoomComponent* locZoom = ZoomOf(*locEntity);
    if (!locZoom)
        locEntity->EnableGameReply();
    else if (!locZoom->IsCursorOnCard() && IsInActivePlayersHand(*locGame, qobject_cast<GameCard*>(locEntity)))
        locZoom->ZoomIn(true);
    if (auto* locHighlight = GetComponent<HighlightWorldComponent>(locEntity); locHighlight && locGame->IsSpectator())
        locHighlight->HighlightMouseEnterAction(locEntity);
}

engine::Routine DisableHoverGameEntity::ConcreteRun() {
    const int locId = Parameter<int>(1);
    const QuorinGame* locGame = IngameSceneLayout::GetQuorinGame();
    GameEntity* locEntity = locGame ? locGame->GetGameEntity(locId) : nullptr;
    if (!locEntity)
        co_return;

    CardZoomComponent* locZoom = ZoomOf(*locEntity);
    if (locZoom && !locZoom->IsCursorOnCard()) {
        if (locZoom->IsZoomed())
            locZoom->ZoomOut();
    } else if (!IsOnOffer(*locGame, *locEntity)) {
        locEntity->DisableGameReply();
    }
    if (auto* locHighlight = GetComponent<HighlightWorldComponent>(locEntity); locHighlight && locGame->IsSpectator())
        locHighlight->HighlightMouseExitAction(locEntity);
}

engine::Routine HintPossibleAnswers::ConcreteRun() {
    QList<Ref<GameEntity>> locHinted;
    for (int locPart = 1; HasParameter(locPart); ++locPart) {
        GameEntity& locEntity = RequireGame().RequireEntity(Parameter<int>(locPart));
        locHinted.append(locEntity.SeparateToken() ? locEntity.SeparateToken() : &locEntity);
    }
    RequireGame().ClearHintedAnswers();
    RequireGame().hintedPossibleAnswers = locHinted;
    co_return;
}

} // namespace Kestrom
