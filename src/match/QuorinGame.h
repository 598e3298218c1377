#pragma once

#include "engine/scene/OnDemand.h"
#include "engine/tween/Animator.h"
#include "engine/tween/Tween.h"
#include "engine/world/Camera.h"
#include "link/net/CurrentMatch.h"
#include "match/MatchEnums.h"
#include "match/entities/GameEntity.h"

#include <QQmlComponent>

Q_MOC_INCLUDE("match/board/BoardManager.h")
Q_MOC_INCLUDE("match/entities/CancelComponent.h")
Q_MOC_INCLUDE("match/zones/ArtifactsZone.h")
Q_MOC_INCLUDE("match/zones/HandZone.h")
Q_MOC_INCLUDE("match/zones/MulliganZone.h")
Q_MOC_INCLUDE("match/zones/PickZone.h")
Q_MOC_INCLUDE("match_view/cards/TokenHoverZoom.h")
Q_MOC_INCLUDE("match_view/fx/FxManager.h")
Q_MOC_INCLUDE("match_view/hud/EndGameLayout.h")
Q_MOC_INCLUDE("match_view/hud/EventTextLayout.h")
Q_MOC_INCLUDE("match_view/hud/IngameDeckLayout.h")
Q_MOC_INCLUDE("modes/ranked/RankStateController.h")
Q_MOC_INCLUDE("ui/kit/Clickable.h")

namespace engine {
class AudioSource;
}

namespace Kestrom {

class ArtifactsZone;
class BoardManager;
class CancelComponent;
class Clickable;
class EndGameLayout;
class EventTextLayout;
class FxManager;
class GameCard;
class HandZone;
class IngameDeckLayout;
class Location;
class MulliganZone;
class OutOfTheGameZone;
class PickZone;
class Player;
class Query;
class RankStateController;
class Shore;
class TokenHoverZoom;

/// The root of one match: every entity by its id, the players, and the query that awaits an answer.
/// It decides nothing: it offers the answers that the server listed, and sends back the one chosen.
class QuorinGame : public GameEntity, public CurrentMatch {
    Q_OBJECT
    QML_ELEMENT

    LINK(Kestrom::CancelComponent, cancelComponent);
    LINK(Kestrom::BoardManager, boardManager);
    LINK(Kestrom::FxManager, fxManager);
    LINK(Kestrom::IngameDeckLayout, playerIngameDeckLayout);
    LINK(Kestrom::IngameDeckLayout, opponentIngameDeckLayout);
    LINK(Kestrom::HandZone, playerHandZone);
    LINK(Kestrom::HandZone, opponentHandZone);
    /// The opponent's hand as a judge sees it.
    LINK(Kestrom::HandZone, player2HandZone);
    LINK(Kestrom::MulliganZone, playerMulliganZone);
    LINK(Kestrom::MulliganZone, opponentMulliganZone);
    LINK(Kestrom::PickZone, pickZone);
    LINK(Kestrom::OutOfTheGameZone, outOfTheGameZone);
    LINK(Kestrom::ArtifactsZone, artifactsZone);
    LINK(engine::WorldNode, cardPlayedZoom);
    LINK(Kestrom::TokenHoverZoom, tokenHoverZoom);
    LINK(engine::WorldNode, shoreDock);
    LINK(engine::WorldNode, locationsDock);
    LINK(engine::WorldNode, instancedZonesDock);
    LINK(Kestrom::EventTextLayout, itIsYourTurnEventText);
    LINK(Kestrom::EventTextLayout, pandoraOpensEventText);
    LINK(Kestrom::EventTextLayout, artifactFoundEventText);
    LINK(Kestrom::EventTextLayout, playerOrderEventText);
    LINK(Kestrom::EventTextLayout, opponentStillMulliganEventText);
    /// Each replays its animation when it is shown afresh.
    LINK(QQuickItem, fatiguePlayer);
    LINK(QQuickItem, fatigueEnemy);
    /// The place of the end panel, which is made at the end, or when a level message first reaches its badges.
    ON_DEMAND(endGameLayout);
    LINK(QQuickItem, winBanner);
    LINK(QQuickItem, loseBanner);
    /// Shown while the end panel's badge gains a level; known once the panel is made.
    LINK(QQuickItem, levelUpObject);
    /// The replay of a ranked match's change of rank, made when the rank state first comes.
    LINK(QQmlComponent, rankStateTemplate);
    LINK(QQuickItem, hackClickCatcher);
    LINK(Kestrom::Clickable, mulliganConfirmButton);
    FIELD(double, changeColorDuration, 0.5);
    FIELD(double, winAnimationDuration, 2);
    FIELD(double, loseAnimationDuration, 1);

public:
    enum class GameType { PVE, PVP, NONE };
    Q_ENUM(GameType)

    /// The end panel, made now if it was not; null in a scene without one.
    EndGameLayout* GetEndGameLayout();

    /// These two fail when the id is taken.
    void RequireFreeId(int parGameId) const;
    void AddGameEntity(GameEntity* parEntity);
    void RemoveGameEntity(GameEntity* parEntity);
    void AddLocation(Location* parLocation);
    /// None for an unknown id, or an entity of another kind.
    template <class T = GameEntity>
    T* GetGameEntity(int parGameId) const {
        return qobject_cast<T*>(gameEntities.value(parGameId).data());
    }
    /// Fails where `GetGameEntity` gives none.
    template <class T = GameEntity>
    T& RequireEntity(int parGameId) const {
        return engine::Require(GetGameEntity<T>(parGameId), QString("entity %1").arg(parGameId));
    }
    QList<GameEntity*> GetGameEntities() const;

    void SetCurrentQuery(std::shared_ptr<Query> parQuery) { currentQuery = std::move(parQuery); }
    std::shared_ptr<Query> GetCurrentQuery() const { return currentQuery; }
    /// Runs the current query again, unless queries are locked.
    void UpdateCurrentQuery();
    void EnableEntities(const QList<int>& parGameIds);
    void ReEnableEntities();
    void DisableAllGameEntities() override;
    void DisableAllZoomedCards();
    /// Also the card under the pointer, and the card of a token: a match that has ended takes no more pointing.
    void ZoomOutEveryCard();

    using GameEntity::SendGameReply;
    /// These drop a reply that the current query does not accept.
    void SendGameReply(int parGameReply);
    void SendGameReply(int parGameReplyA, int parGameReplyB);
    bool CheckIsReplyAllowedByHintedAnswers(int parGameId);
    void ShowHintArrows(bool parAreShown);
    void ClearHintedAnswers();
    void PlayArrowSounds();
    void StopArrowLoop();

    bool IsSpectator() const override { return spectatorRole != SpectatorRole::NONE; }
    SpectatorRole GetSpectatorRole() const { return spectatorRole; }
    void SetSpectatorRole(SpectatorRole parRole) { spectatorRole = parRole; }
    bool IsMyTurn() const;
    bool Animates() const override { return animate; }
    bool HasStartCome() const override { return hasStartCome; }
    bool HasGameEnded() const override { return hasGameEnded; }
    bool IsStopped() const override { return isStopped; }
    bool HasReceivedVictory() const override { return hasVictoryBeenReceived; }
    qint64 WorldGameId() const override { return worldGameId; }
    bool IsTimed() const { return gameType == GameType::PVP; }
    bool CanBePaused() const override { return false; }
    bool HasVictoryBeenReceived() const override { return hasVictoryBeenReceived; }
    bool IsMulliganPhase() const;
    HandZone* GetHand() const;
    HandZone* GetOpponentHand() const;
    engine::WorldNode* GetInstancedZonesDock() const { return instancedZonesDock; }
    engine::Camera* GetCamera() const { return gameCamera; }
    engine::Animator* GetCameraAnimator() const { return gameCameraAnimator; }
    void SetGameCamera(engine::Camera* parCamera, engine::Animator* parAnimator);
    Shore* GetCurrentShore() const;

    void StartGame();
    /// Destroys every card, token, cell, zone and player. The root and the display's buttons stay.
    void DestroyGame();
    void AddPuzzlePiece(GameCard* parCard);
    void PickShore(const QString& parShoreName);
    /// The match's rank display, made on first use; it goes with the root.
    RankStateController* GetRankStateController();
    void ShowHackClickCatcher() { engine::SetActive(hackClickCatcher, true); }
    void HideHackClickCatcher() { engine::SetActive(hackClickCatcher, false); }
    void ShowOpponentStillMulligan();
    void HideOpponentStillMulligan();

    qint64 worldGameId = 0;
    GameType gameType = GameType::NONE;
    int questModelId = -1;
    SpectatorRole spectatorRole = SpectatorRole::SPECTATOR;
    Ref<Player> me;
    Ref<Player> him;
    QList<Ref<Player>> players;
    /// False until the match starts, so that the lines that rebuild a match apply at once.
    bool animate = false;
    int currentPlayerTurnGameId = 0;
    int turnCount = 0;
    /// While set, a query is kept but not offered.
    bool doesLockPlayerQuery = true;
    bool hasGameEnded = false;
    /// Set as soon as "$stopGame" arrives: the game server has nothing more to say about this match.
    bool isStopped = false;
    /// Set once "$stopGame" has run: the board is taken down, and what waits for the end of the match may follow.
    bool isTornDown = false;
    /// Set as soon as "$startGame" arrives, which may wait for the introduction before it is played.
    bool hasStartCome = false;
    bool hasVictoryBeenReceived = false;
    bool isTournament = false;
    /// The only answers that a guided match lets through; none for no restriction.
    QList<Ref<GameEntity>> hintedPossibleAnswers;

protected:
    void OnCreate() override;
    void OnDestroy() override;

private:
    void SendGameReply(const QString& parGameReply);
    bool IsCellQuery(const QList<int>& parGameIds) const;

    QMap<int, Ref<GameEntity>> gameEntities;
    std::shared_ptr<Query> currentQuery;
    QPointer<Shore> currentShore;
    QPointer<RankStateController> rankState;
    engine::AudioSource* arrowLoopSoundFx = nullptr;
    QPointer<engine::Camera> gameCamera;
    QPointer<engine::Animator> gameCameraAnimator;
    engine::Tween opponentStillMullganSequence;
};

/// The current match root; a `Failure` without one.
QuorinGame& RequireGame();

} // namespace Kestrom
