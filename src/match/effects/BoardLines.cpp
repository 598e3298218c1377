/*
 * Moves cards into and out of board cells, and keeps the cell and the card's token link in step. A
 * move is a leave followed by a visit: the leave records the old cell as `previousLocation`, and
 * the visit reads it to tell a move from a first appearance. Lands and other cards use separate
 * slots of a cell, so one of each can share it. The visit picks the effect to play, and its
 * duration becomes the wait before the next line.
 */
#include "match/effects/BoardLines.h"

#include "engine/tween/Steps.h"
#include "match/QuorinGame.h"
#include "match/board/BoardManager.h"
#include "match/entities/GameCard.h"
#include "match/entities/MoveAnimationLockHelper.h"
#include "match/entities/Player.h"
#include "match/entities/TokenComponent.h"
#include "match_view/board/LandLayout.h"
#include "match_view/board/TokenLayout.h"
#include "match_view/fx/FxManager.h"
#include "match_view/highlight/InfoHighlightComponent.h"

namespace Kestrom {

using engine::Routine;
namespace tween = engine::tween;

namespace {

bool Has(const GameCard& parCard, AbilityType parAbility) {
    return parCard.abilities.value(parAbility, false);
}

} // namespace

void LocationVisit::Initialize() {
    TargetedEffect::Initialize();
    // The visitor stays unset when the parameter names no card; ConcreteRun then logs a warning
    // and lets the following lines go on.
    if (auto* locVisitor = EntityAt<GameCard>(3))
        visitor = locVisitor;
    type = engine::Parse<VisitType>(Parameter(4));
}

Routine LocationVisit::ConcreteRun() {
    double locWait = 0;
    if (!visitor) {
        engine::Log::Warning(Parameter(3) + " is not a GameCard");
        co_await Next(0);
        co_return;
    }
    QuorinGame& locGame = Game();
    Location& locCell = Need(qobject_cast<Location*>(target.data()), "cell");
    TokenComponent& locLink = Need(visitor->Token(), "token link");
    GameEntity& locToken = Need(locLink.symbolicEntity.data(), "token");
    // The token can be destroyed during the waits below, so it is tracked weakly and checked again
    // before it is used.
    QPointer<GameEntity> locHeld = &locToken;
    // Set before any animation, because AnimateSpawnToken hands this cell to its effect.
    locLink.location = &locCell;

    if (auto* locLand = engine::GetComponent<LandLayout>(visitor.data())) {
        locCell.landLayout = locLand;
        if (locGame.animate) {
            co_await MoveAnimationLockHelper::WaitFor(locHeld.data());
            if (!locHeld)
                throw engine::Failure("The land died before it was built");
            // Only a first appearance adds a wait. The slide of a land that was already on the
            // board plays on while the following lines run.
            if (!locLink.previousLocation)
                locWait = AnimateSpawnLand(locLink);
            else
                AnimateMoveLand(locCell, locLink);
        } else {
            locLink.ResetTransform();
        }
        locGame.ReEnableEntities();
    } else {
        if (locGame.animate) {
            locToken.SetActive(true);
            co_await MoveAnimationLockHelper::WaitFor(locHeld.data());
            // Both the token and its card may have gone during the wait.
            if (!locHeld || !visitor)
                throw engine::Failure("The token died before it could move");
        }
        // The cell is claimed only after the wait, so a visit that fails there leaves the occupier
        // as it was.
        locCell.occupierCard = visitor.data();
        if (!locLink.previousLocation) {
            locLink.ResetTransform();
            if (locGame.animate)
                locWait = AnimateSpawnToken(*visitor, locLink);
        } else {
            locWait = AnimateTokenMove(locCell, locLink);
            if (type == VisitType::jump) {
                // The ripple starts 0.15 s after the jump effect's time is over. An effect of 0.6
                // s gives a wait of 0.75 s, then the ripple, then a last 0.1 s.
                co_await engine::Seconds{locWait + 0.15};
                if (BoardManager* locBoard = locGame.boardManager)
                    locBoard->CentricWave(&locCell, 0.35F);
                locWait = 0.1;
            }
        }
    }
    // Without animation no effect brings the token into view, so it is shown here.
    if (!locGame.animate && locHeld)
        locHeld->SetActive(true);
    co_await Next(locWait);
}

// The first match wins, and the type of visit comes before the card's abilities: a flying card
// that charges gets the charge effect. Among abilities, FLYING comes before AQUATIC. Other moves
// keep the plain effect.
double LocationVisit::AnimateTokenMove(Location& parCell, TokenComponent& parLink) {
    GameEntity* locToken = parLink.symbolicEntity;
    locToken->SetActive(true);
    FxManager& locEffects = Need(Game().fxManager.data(), "effects");
    QQmlComponent* locTemplate = locEffects.tokenMoveFxTemplate;
    if (type == VisitType::charge) {
        locTemplate = locEffects.tokenMoveChargeFxTemplate;
    } else if (type == VisitType::teleport) {
        locTemplate = locEffects.tokenMoveTeleportFxTemplate;
    } else if (type == VisitType::jump) {
        locTemplate = locEffects.tokenMoveJumpFxTemplate;
    } else if (Has(*visitor, AbilityType::FLYING)) {
        locTemplate = locEffects.tokenMoveFlyingFxTemplate;
    } else if (Has(*visitor, AbilityType::AQUATIC)) {
        if (auto* locLook = engine::GetComponent<TokenLayout>(locToken))
            locLook->StartFloatingAnimation();
        locTemplate = locEffects.tokenMoveAquaticFxTemplate;
    }
    return locEffects.Param("visitorSymbolicToken", locToken).Param("location", &parCell).PlayFx(locTemplate, locToken);
}

// An orb has its own effect whatever the type of visit; after that a summon comes before the
// choice by side. Without a known local player the card counts as the opponent's.
double LocationVisit::AnimateSpawnToken(GameCard& parVisitor, TokenComponent& parLink) {
    FxManager& locEffects = Need(Game().fxManager.data(), "effects");
    GameEntity* locToken = parLink.symbolicEntity;
    const Player* locMe = Game().me;
    const bool locIsMine = locMe && parVisitor.GetController() == locMe;
    // Set ahead of the branches, so that the orb effect and the others both receive the cell.
    locEffects.Param("location", parLink.location.data());
    if (parVisitor.card && parVisitor.card->type == CardType::ORB)
        return locEffects.Param("isPlayerControlled", locIsMine).PlayFx(locEffects.orbFallFxTemplate, locToken);
    QQmlComponent* locTemplate = type == VisitType::summon ? locEffects.summonFxTemplate
                                 : locIsMine               ? locEffects.tokenFallFxTemplate
                                                           : locEffects.tokenFallOpponentFxTemplate;
    return locEffects.PlayFx(locTemplate, locToken);
}

double LocationVisit::AnimateSpawnLand(TokenComponent& parLink) {
    GameEntity* locLand = parLink.symbolicEntity;
    // Hidden before it is put in place, so that it does not appear on the cell ahead of its
    // effect. In an animated match ConcreteRun does not show it again.
    locLand->SetActive(false);
    parLink.ResetTransform();
    FxManager& locEffects = Need(Game().fxManager.data(), "effects");
    return locEffects.PlayFx(locEffects.createLandFxTemplate, locLand);
}

// Lifts the land by 0.2, slides it across at that height, then drops it to the cell's rest
// position. The steps take 0.25, 0.05, 0.25 and 0.25 s, 0.8 s in all; the first lasts as long as
// its scaling, not its shorter lift.
void LocationVisit::AnimateMoveLand(const Location& parCell, TokenComponent& parLink) {
    GameEntity* locLand = parLink.symbolicEntity;
    const QVector3D locTo = parCell.RestPosition();
    const QVector3D locFrom = locLand->Position();
    engine::Timeline locSequence;
    locSequence.Append(tween::Move(locLand, tween::Axis::Y, locFrom.y() + 0.2, 0.15).SetEase(QEasingCurve::InBack))
        .Join(tween::Scale(locLand, {1.05F, 1.05F, 1.05F}, 0.25).SetEase(QEasingCurve::InBack))
        .AppendInterval(0.05)
        .Append(tween::Move(locLand, tween::Axis::X, locTo.x(), 0.25).SetEase(QEasingCurve::Linear))
        .Join(tween::Move(locLand, tween::Axis::Z, locTo.z(), 0.25).SetEase(QEasingCurve::Linear))
        .Append(tween::Move(locLand, locTo, 0.25).SetEase(QEasingCurve::OutBack))
        .Join(tween::Scale(locLand, {1, 1, 1}, 0.25).SetEase(QEasingCurve::OutBack));
}

void LocationLeave::Initialize() {
    TargetedEffect::Initialize();
    leaver = EntityAt<GameCard>(3);
    // A parameter that names no entity is let through, and the line then only waits. One that
    // names something other than a card fails.
    if (!leaver && EntityAt(3))
        throw engine::Failure(Parameter(3) + " is not a GameCard");
}

Routine LocationLeave::ConcreteRun() {
    if (leaver) {
        Location& locCell = Need(qobject_cast<Location*>(target.data()), "cell");
        TokenComponent& locLink = Need(leaver->Token(), "token link");
        locLink.location = nullptr;
        GameEntity* locToken = locLink.symbolicEntity;
        if (Has(*leaver, AbilityType::AQUATIC))
            if (auto* locLook = engine::GetComponent<TokenLayout>(locToken))
                locLook->StopFloatingAnimation();
        // Clears the same slot that the visit filled; a land that leaves must not remove the card
        // standing on the cell.
        if (engine::GetComponent<LandLayout>(leaver.data()))
            locCell.landLayout = nullptr;
        else
            locCell.occupierCard = nullptr;
        // Makes the next visit play a move instead of a first appearance.
        locLink.previousLocation = &locCell;
        if (auto* locHighlight = engine::GetComponent<InfoHighlightTriggerComponent>(locToken))
            locHighlight->DisableCurrentHighlight();
    }
    co_await Next(0.1);
}

} // namespace Kestrom
