/*
 * Moves cards between zones and sets the pace of draws and fatigue. ZoneMove resolves both zones
 * and the effect for that pair during initialisation; its run then waits until the card is free,
 * takes it out of one zone, adds it to the other and plays the effect. Draw and Fatigue move no
 * card and only show something and wait.
 */
#include "match/effects/ZoneLines.h"

#include "match/IngameSceneLayout.h"
#include "match/QuorinGame.h"
#include "match/entities/GameCard.h"
#include "match/entities/MoveAnimationLockHelper.h"
#include "match/entities/Player.h"
#include "match/zones/ArtifactsZone.h"
#include "match/zones/HandZone.h"
#include "match_view/cards/IngameCardLayout.h"
#include "match_view/fx/FxManager.h"
#include "match_view/fx/zone_moves/ZoneMoveFx.h"

namespace Kestrom {

using engine::Routine;

// Parameters 3 and 4 give the type and player of the origin, 5 and 6 those of the destination. The
// types are parsed first because ZoneAt needs them.
void ZoneMove::Initialize() {
    TargetedEffect::Initialize();
    originZoneType = engine::Parse<ZoneType>(Parameter(3));
    destinationZoneType = engine::Parse<ZoneType>(Parameter(5));
    originZone = ZoneAt(4, originZoneType);
    destinationZone = ZoneAt(6, destinationZoneType);
    const FxManager* locEffects = Game().fxManager;
    zoneMoveFx = locEffects ? locEffects->GetZoneMoveFx(originZone, destinationZone) : nullptr;
}

Zone* ZoneMove::ZoneAt(int parPlayerIndex, ZoneType parType) const {
    const int locPlayerId = Parameter<int>(parPlayerIndex);
    if (GameEntity* locEntity = Game().GetGameEntity(locPlayerId)) {
        const auto* locPlayer = qobject_cast<Player*>(locEntity);
        if (!locPlayer)
            throw engine::Failure(QString("%1 is not a player").arg(locPlayerId));
        // A zone the player lacks is skipped: the card only leaves, or only arrives.
        return locPlayer->GetZone(parType);
    }
    // No player: a zone that both share.
    if (parType == ZoneType::artifacts)
        return Game().artifactsZone;
    // Without a player, each type other than artifacts ends up here.
    return Game().outOfTheGameZone;
}

Routine ZoneMove::ConcreteRun() {
    double locWait = 0;
    auto* locCard = qobject_cast<GameCard*>(target.data());
    // Two null zones compare equal as well, so a move with neither zone also ends here.
    if (!locCard || originZone == destinationZone) {
        co_await Next(0);
        co_return;
    }
    // Card and layout may be destroyed during the waits below, so both are weak pointers that are
    // checked again before use.
    QPointer<GameCard> locHeld = locCard;
    QPointer<IngameCardLayout> locLayout = locCard->Layout();

    // A card that is still flying into the hand is not taken out before it has arrived.
    if (auto* locHand = qobject_cast<HandZone*>(originZone.data()); locHand && locLayout)
        while (locHeld && locLayout && !locLayout->GetIsInHand() && locHand->Contains(locHeld) &&
               (MoveAnimationLockHelper::IsLocked(locHeld) || locHand->IsActiveAndEnabled()))
            co_await engine::NextFrame{};
    co_await MoveAnimationLockHelper::WaitFor(locHeld.data());
    if (originZone && locHeld)
        originZone->RemoveCard(locHeld);
    // Waits a second time, so that a move which locks the card once it has left the origin ends
    // before the destination takes it.
    co_await MoveAnimationLockHelper::WaitFor(locHeld.data());
    if (destinationZone && locHeld)
        destinationZone->AddCard(locHeld);
    if (zoneMoveFx && locHeld)
        locWait = ZoneMoveFx::PlayOn(zoneMoveFx, locHeld, originZone, destinationZone);
    co_await Next(locWait);
}

void Draw::Initialize() {
    // The base Initialize is not called, so the game is set here and the player is kept as a plain
    // id.
    quorinGame = IngameSceneLayout::GetQuorinGame();
    playerId = Parameter<int>(2);
}

Routine Draw::ConcreteRun() {
    double locWait = 0.5;
    // Only a draw by this client's own player plays the effect and takes its wait; an opponent's
    // draw keeps 0.5.
    if (const Player* locMe = Game().me; locMe && locMe->gameId == playerId)
        if (FxManager* locEffects = Game().fxManager)
            locWait = locEffects->PlayFx(locEffects->drawFxTemplate);
    co_await Next(locWait);
}

Routine Fatigue::ConcreteRun() {
    const Player* locMe = Game().me;
    const bool locIsMine = target && locMe && target->gameId == locMe->gameId;
    QQuickItem* locIndicator = locIsMine ? Game().fatiguePlayer : Game().fatigueEnemy;
    // Switched off and on again so that an indicator still active from an earlier fatigue is
    // activated anew.
    engine::SetActive(locIndicator, false);
    engine::SetActive(locIndicator, true);
    co_await Next(1);
}

} // namespace Kestrom
