/*
 * Runs a line of the match from its parts to the handover. For a targeted line, ScheduledRun reads
 * the parts, plays the spark, puts away an active artifact, and then enters Effect::ScheduledRun,
 * which reads the parts again and awaits ConcreteRun. Exceptions from either stage end in Drop,
 * which logs them and calls Next if the line has not, so a failed line does not stop the ones
 * after it.
 */
#include "match/effects/Effect.h"

#include "match/IngameSceneLayout.h"
#include "match/QuorinGame.h"
#include "match/entities/GameCard.h"
#include "match/entities/MoveAnimationLockHelper.h"
#include "match/entities/Player.h"
#include "match/entities/TokenComponent.h"
#include "match/zones/ArtifactsZone.h"
#include "match_view/cards/IngameCardLayout.h"
#include "match_view/fx/FxManager.h"

namespace Kestrom {

using engine::Routine;

namespace {

/// A card in a hand is seen as itself; on the board, as its token.
GameEntity* TokenOrSelf(GameCard& parCard) {
    const IngameCardLayout* locLayout = parCard.Layout();
    GameEntity* locToken = parCard.SymbolicEntity();
    // A card without a token is seen as itself wherever it is.
    return locToken && !(locLayout && locLayout->GetIsInHand()) ? locToken : &parCard;
}

GameEntity* OrbTokenOf(const Player* parPlayer) {
    GameCard* locOrb = parPlayer ? parPlayer->orb.data() : nullptr;
    return locOrb ? TokenOrSelf(*locOrb) : nullptr;
}

/// Where the spark of an effect starts or ends: what the player sees of the entity.
GameEntity* VisibleEnd(GameEntity* parEntity, bool parIsStart) {
    if (auto* locCard = qobject_cast<GameCard*>(parEntity)) {
        if (locCard->Token())
            return TokenOrSelf(*locCard);
        // A card that never stands on the board acts from its player's orb.
        const Player* locPlayer =
            locCard->GetController() || parIsStart ? locCard->GetController() : locCard->GetOwner();
        GameEntity* locOrb = OrbTokenOf(locPlayer);
        return locOrb ? locOrb : locCard;
    }
    if (auto* locPlayer = qobject_cast<Player*>(parEntity))
        if (GameEntity* locOrb = OrbTokenOf(locPlayer))
            return locOrb;
    return parEntity;
}

} // namespace

GameEntity* BoardTokenOf(const GameCard* parCard) {
    GameEntity* locToken = parCard ? parCard->SymbolicEntity() : nullptr;
    const IngameCardLayout* locLayout = parCard ? parCard->Layout() : nullptr;
    // A falling token is hidden for a moment, and holds its lock meanwhile.
    if (!locToken || (locLayout && locLayout->GetIsInHand()) ||
        !(engine::IsActiveSelf(locToken) || MoveAnimationLockHelper::IsLocked(locToken)))
        return nullptr;
    return locToken;
}

void Effect::Initialize() {
    // The game must be set before EntityAt, which looks ids up in it and finds nothing without it.
    quorinGame = IngameSceneLayout::GetQuorinGame();
    source = EntityAt(1);
}

GameEntity* Effect::GetSource() {
    // An id that names no entity leaves source null, so each later call reads the parts again.
    if (!source)
        Initialize();
    return source;
}

QuorinGame& Effect::Game() const {
    return engine::Require(quorinGame.data(), "match root");
}

GameEntity* Effect::AnyEntityAt(int parIndex) const {
    // The part is parsed before the game is checked, so a malformed id fails even without a match.
    const int locId = Parameter<int>(parIndex);
    return quorinGame ? quorinGame->GetGameEntity(locId) : nullptr;
}

Routine Effect::ScheduledRun() {
    hasNextBeenCalled = false;
    // A coroutine cannot await inside a catch block, so the exception is kept and handled after
    // it.
    std::exception_ptr locFailure;
    try {
        Initialize();
        co_await ConcreteRun();
    } catch (...) {
        locFailure = std::current_exception();
    }
    co_await Drop(locFailure);
}

Routine Effect::Drop(std::exception_ptr parFailure) {
    if (parFailure) {
        try {
            std::rethrow_exception(parFailure);
        } catch (const std::exception& locFailure) {
            engine::Log::Error(QString("The line %1 is dropped: %2").arg(parameters.join('|'), locFailure.what()));
        }
    } else if (!hasNextBeenCalled) {
        engine::Log::Warning(QString("Next will be automatically called cause you did not call it : ") +
                             metaObject()->className());
    }
    // A line that failed after calling Next must not call it again, or it would hand over twice.
    if (!hasNextBeenCalled)
        co_await Next();
}

void TargetedEffect::Initialize() {
    Effect::Initialize();
    target = EntityAt(2);
}

GameEntity* TargetedEffect::GetTarget() {
    if (!target)
        Initialize();
    return target;
}

QObject* TargetedEffect::SourceObject() {
    return GetSource();
}

QObject* TargetedEffect::TargetObject() {
    return GetTarget();
}

GameCard& TargetedEffect::TargetCard() const {
    return Need(qobject_cast<GameCard*>(target.data()), "target card");
}

Routine TargetedEffect::ScheduledRun() {
    hasNextBeenCalled = false;
    std::exception_ptr locFailure;
    // A failure in the spark or the artifact step drops the line before its effect is applied.
    try {
        Initialize();
        co_await PlaySourceToTarget();
        co_await HandActiveArtifactOver();
    } catch (...) {
        locFailure = std::current_exception();
    }
    if (locFailure)
        co_await Drop(locFailure);
    else
        co_await Effect::ScheduledRun();
}

Routine TargetedEffect::PlaySourceToTarget() {
    QuorinGame& locGame = Game();
    // There is no spark from the match itself, from an entity to itself, with animation off, or
    // when either end is missing.
    if (source == &locGame || source.data() == target.data() || !locGame.animate || !doesTriggerSourceToTargetFx ||
        !source || !target)
        co_return;
    GameEntity* locStart = VisibleEnd(source, true);
    GameEntity* locEnd = VisibleEnd(target, false);
    FxManager& locEffects = engine::Require(locGame.fxManager, "effects");
    const double locSeconds = locEffects.Param("sourceEntity", locStart)
                                  .Param("targetEntity", locEnd)
                                  .PlayFx(locEffects.sourceToTargetFxTemplate, locEnd);
    // With forceAutoRun the spark still plays, but the effect does not wait for it.
    if (!forceAutoRun)
        co_await engine::Seconds{locSeconds};
}

Routine TargetedEffect::HandActiveArtifactOver() {
    QPointer<ArtifactsZone> locZone = Game().artifactsZone.data();
    const GameCard* locArtifact = locZone ? locZone->GetActiveArtefact() : nullptr;
    // An artifact that is itself the source of this line stays where it is.
    if (!locArtifact || source.data() == locArtifact || !DoesHandArtifactOver())
        co_return;
    // The handover takes 1.5 seconds in all: one before the artifact leaves and half after. The
    // zone may die in the first second, so it is checked again.
    co_await engine::Seconds{1};
    if (locZone)
        locZone->SendActiveArtifactToPuzzle();
    co_await engine::Seconds{0.5};
}

void QuantifiedTargetedEffect::Initialize() {
    TargetedEffect::Initialize();
    // Part 3 is taken by the amount, so the parts of derived lines start at 4.
    quantity = Parameter<int>(3);
}

} // namespace Kestrom
