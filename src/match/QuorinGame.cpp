/*
 * Sets up, runs and takes down one match, and keeps its entities in a map by id. Entities enter
 * the map through a check that their id is free, and lookups read a destroyed entity as none. The
 * scene's banners and panels start hidden, and the end panel and the rank display are made only
 * when first asked for. StartGame turns animation on, and DestroyGame clears the board but leaves
 * the root and the buttons in place.
 */
#include "match/QuorinGame.h"

#include "app/screens/GameStateManager.h"
#include "data/ResourceManager.h"
#include "match/IngameSceneLayout.h"
#include "match/entities/GameCard.h"
#include "match/entities/Location.h"
#include "match/entities/NaturalAbility.h"
#include "match/entities/Player.h"
#include "match/entities/Shore.h"
#include "match/zones/ArtifactsZone.h"
#include "match/zones/HandZone.h"
#include "match/zones/MulliganZone.h"
#include "match_view/board/IngameResourceManager.h"
#include "match_view/hud/EndGameLayout.h"
#include "match_view/hud/EventTextLayout.h"
#include "match_view/hud/IngameLayout.h"
#include "match_view/hud/puzzle/ArtifactPuzzleLayout.h"
#include "modes/ranked/RankStateController.h"
#include "ui/kit/Clickable.h"

namespace Kestrom {

QuorinGame& RequireGame() {
    return engine::Require(IngameSceneLayout::GetQuorinGame(), QStringLiteral("match root"));
}

void QuorinGame::OnCreate() {
    for (EventTextLayout* locText : {itIsYourTurnEventText, pandoraOpensEventText, artifactFoundEventText,
                                     playerOrderEventText, opponentStillMulliganEventText})
        engine::SetActive(locText, false);
    for (QQuickItem* locItem : {winBanner.data(), loseBanner.data()})
        engine::SetActive(locItem, false);
    engine::SetActive(endGameLayout, false);
    HideHackClickCatcher();
    engine::Subscribe(mulliganConfirmButton, &Clickable::onClick, playerMulliganZone.data(),
                      &MulliganZone::OnMulliganConfirmButton);
    NaturalAbility::CancelPingTimer();
}

void QuorinGame::OnDestroy() {
    // The rank display stands outside the root, so that neither the match's display nor its end panel covers it.
    engine::Destroy(rankState);
    GameEntity::OnDestroy();
}

// `Get()` makes the panel when it is not there yet, and `levelUpObject` is known only after that,
// so each successful call sets it again.
EndGameLayout* QuorinGame::GetEndGameLayout() {
    auto* locPanel = engine::GetComponent<EndGameLayout>(endGameLayout.Get());
    if (locPanel)
        levelUpObject = locPanel->levelUpFlourish;
    return locPanel;
}

// An id counts as free once its holder is being destroyed, because `Ref` then reads as null even
// while the key is still in the map. AddGameEntity then overwrites that stale entry.
void QuorinGame::RequireFreeId(int parGameId) const {
    if (!GetGameEntity(parGameId))
        return;
    engine::Log::Warning(QString("Entity id : %1 already exist !").arg(parGameId));
    throw engine::Failure(QString("Entity %1 cannot be registered twice").arg(parGameId));
}

void QuorinGame::AddGameEntity(GameEntity* parEntity) {
    RequireFreeId(parEntity->gameId);
    gameEntities[parEntity->gameId] = parEntity;
}

void QuorinGame::RemoveGameEntity(GameEntity* parEntity) {
    gameEntities.remove(parEntity->gameId);
}

// Registering comes first, so a taken id throws before the location is moved to the dock.
void QuorinGame::AddLocation(Location* parLocation) {
    AddGameEntity(parLocation);
    engine::SetParent(parLocation, locationsDock);
}

// Returns a separate list in ascending id order, so callers may change the map while they walk it.
// Entries whose entity is gone convert to null and are dropped.
QList<GameEntity*> QuorinGame::GetGameEntities() const {
    QList<GameEntity*> locEntities(gameEntities.begin(), gameEntities.end());
    locEntities.removeAll(nullptr);
    return locEntities;
}

bool QuorinGame::IsMyTurn() const {
    return me && me->gameId == currentPlayerTurnGameId;
}

bool QuorinGame::IsMulliganPhase() const {
    return engine::IsActiveSelf(playerMulliganZone) && engine::IsActiveSelf(opponentMulliganZone);
}

HandZone* QuorinGame::GetHand() const {
    return playerHandZone;
}

HandZone* QuorinGame::GetOpponentHand() const {
    return him ? qobject_cast<HandZone*>(him->GetZone(ZoneType::hand)) : nullptr;
}

void QuorinGame::SetGameCamera(engine::Camera* parCamera, engine::Animator* parAnimator) {
    gameCamera = parCamera;
    gameCameraAnimator = parAnimator;
}

Shore* QuorinGame::GetCurrentShore() const {
    return currentShore;
}

void QuorinGame::StartGame() {
    animate = true;
    engine::SetActive(gameCamera, true);
    engine::Log::Info("The window cannot be brought to the front on this platform");
    GameStateManager::Get().CancelGameSearches();
    IngameSceneLayout::Get().GetIngameResourceManager()->PlayIngameClip();
}

// Cards, tokens and other entities go first and players last, after their zones are cleared.
// Players, buttons and the root itself are passed over in the first loop.
void QuorinGame::DestroyGame() {
    StopArrowLoop();
    for (GameEntity* locEntity : GetGameEntities()) {
        if (locEntity == this || qobject_cast<Player*>(locEntity) || qobject_cast<ButtonEntity*>(locEntity))
            continue;
        // An entity can be its own symbolic entity; the comparison keeps it from being destroyed
        // twice.
        if (GameEntity* locToken = locEntity->SymbolicEntity(); locToken != locEntity)
            engine::Destroy(locToken);
        engine::Destroy(locEntity);
    }
    for (Player* locPlayer : std::as_const(players)) {
        if (!locPlayer)
            continue;
        locPlayer->ClearZones();
        engine::Destroy(locPlayer);
    }
    currentQuery.reset();
}

void QuorinGame::AddPuzzlePiece(GameCard* parCard) {
    artifactsZone->AddCard(parCard);
    if (ArtifactPuzzleLayout* locPuzzle = IngameSceneLayout::Get().GetIngameGui()->GetArenaPuzzle())
        locPuzzle->AddPuzzlePiece();
}

void QuorinGame::PickShore(const QString& parShoreName) {
    // Without a template the present shore stays. Otherwise the new shore is made and stored
    // before the old one is destroyed, so `currentShore` does not point at a dying object.
    if (QQmlComponent* locTemplate = ResourceManager::LoadShoreTemplate(parShoreName))
        engine::Destroy(std::exchange(currentShore, engine::Instantiate<Shore>(locTemplate, shoreDock)));
}

// Parented to the scene layout, or to the root when there is none. Since the layout can outlive
// the root, OnDestroy has to destroy the display itself.
RankStateController* QuorinGame::GetRankStateController() {
    if (!rankState) {
        QQuickItem* locScene = IngameSceneLayout::GetIngameSceneLayout();
        rankState = engine::Instantiate<RankStateController>(rankStateTemplate, locScene ? locScene : this);
    }
    return rankState;
}

void QuorinGame::ShowOpponentStillMulligan() {
    // Restarts the wait, so that two calls leave one timer: calls at 0 s and 2 s show the text at
    // 4.5 s.
    opponentStillMullganSequence.Kill();
    opponentStillMullganSequence = engine::Timeline().AppendInterval(2.5).AppendCallback(
        this, [this] { engine::SetActive(opponentStillMulliganEventText, true); });
}

void QuorinGame::HideOpponentStillMulligan() {
    // Killed before the text is hidden, or a pending callback could show it again.
    std::exchange(opponentStillMullganSequence, {}).Kill();
    engine::SetActive(opponentStillMulliganEventText, false);
}

} // namespace Kestrom
