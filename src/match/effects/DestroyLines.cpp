/*
 * Plays the effects of cards leaving the board, and ends entities for good. The destroy and bounce
 * lines only show something and leave the entity in the game; LeavePlay is the one that removes
 * it. Its clean-up runs as a separate routine, so the next lines go on while a destroy effect
 * still holds the object.
 */
#include "match/effects/DestroyLines.h"

#include "app/ApplicationManager.h"
#include "match/IngameSceneLayout.h"
#include "match/QuorinGame.h"
#include "match/entities/GameCard.h"
#include "match/entities/MoveAnimationLockHelper.h"
#include "match/entities/Player.h"
#include "match_view/board/IngameResourceManager.h"
#include "match_view/fx/FxManager.h"

namespace Kestrom {

using engine::Routine;

Routine CreatureDestroy::ConcreteRun() {
    QPointer<GameCard> locCard = &TargetCard();
    // A card with a face may still be moving, so its lock is waited for. It can die meanwhile,
    // hence the weak pointer and the second Need below.
    if (locCard->Layout())
        co_await MoveAnimationLockHelper::WaitFor(locCard.data());
    FxManager& locEffects = Need(Game().fxManager.data(), "effects");
    locEffects.Param("target", &Need(locCard.data(), "card")).PlayFx(locEffects.creatureDestroyFxTemplate);
    // The effect's length is not waited for, unlike that of a structure or an orb.
    co_await Next(0);
}

Routine StructureDestroy::ConcreteRun() {
    FxManager& locEffects = Need(Game().fxManager.data(), "effects");
    co_await Next(locEffects.Param("target", &TargetCard()).PlayFx(locEffects.structureDestroyFxTemplate));
}

Routine LandDestroy::ConcreteRun() {
    FxManager& locEffects = Need(Game().fxManager.data(), "effects");
    locEffects.PlayFx(locEffects.landDestroyFxTemplate, &TargetCard());
    co_await Next(0);
}

Routine OrbDestroy::ConcreteRun() {
    GameCard& locOrb = TargetCard();
    const Player* locMe = Game().me;
    FxManager& locEffects = Need(Game().fxManager.data(), "effects");
    const double locWait = locEffects.Param("target", &locOrb)
                               .Param("isPlayerControlled", locMe && locOrb.GetController() == locMe)
                               .PlayFx(locEffects.orbDestoyFxTemplate);
    co_await Next(locWait);
}

Routine Bounce::ConcreteRun() {
    FxManager& locEffects = Need(Game().fxManager.data(), "effects");
    locEffects.Param("target", &TargetCard()).PlayFx(locEffects.bounceFxTemplate);
    co_await Next(0);
}

Routine LeavePlay::ConcreteRun() {
    GameEntity& locEntity = Need(target.data(), "entity to end");
    // The entity leaves the game's register at once, while its objects may live on for some
    // frames.
    Game().RemoveGameEntity(&locEntity);
    // The routine is started on the application root and not awaited, so a held lock does not
    // delay the next line. It is static and has its own weak pointer, so it needs nothing from
    // this effect.
    Need(ApplicationManager::applicationManager, "application root").StartRoutine(DestroyGameEntity(&locEntity));
    co_await Next(0);
}

Routine LeavePlay::DestroyGameEntity(QPointer<GameEntity> parEntity) {
    // The lock is polled once per frame, and the pointer is tested first because something else
    // may destroy the entity in between.
    while (parEntity && parEntity->HasDestroyLock())
        co_await engine::NextFrame{};
    if (!parEntity)
        co_return;
    // A land or an orb is its own token: it goes once.
    GameEntity* locToken = parEntity->SymbolicEntity();
    // The scene may have gone during the wait. Without its resource manager there is nowhere to
    // return objects to, so they are destroyed.
    IngameSceneLayout* locScene = IngameSceneLayout::GetIngameSceneLayout();
    IngameResourceManager* locResources = locScene ? locScene->GetIngameResourceManager() : nullptr;
    const auto locReturn = [&](GameEntity* parObject, bool parIsCard) {
        if (!locResources)
            engine::Destroy(parObject);
        else if (parIsCard)
            locResources->ReturnCard(qobject_cast<GameCard*>(parObject));
        else
            locResources->ReturnToken(parObject);
    };
    if (locToken && locToken != parEntity.data())
        locReturn(locToken, false);
    // Anything that is not a GameCard goes back as a token.
    locReturn(parEntity, qobject_cast<GameCard*>(parEntity.data()) != nullptr);
}

} // namespace Kestrom
