/*
 * Shows blows and changes life. An Attack only plays its effect; the damage arrives as separate
 * LifeDecrease lines, whose parts say whether they come from combat or a counterattack. The life
 * lines write the new value to PowerLifeComponent first, then look for something visible to play
 * the change on, and hold the next line for as long as that effect reports.
 */
#include "match/effects/CombatLines.h"

#include "engine/tween/Steps.h"
#include "match/IngameSceneLayout.h"
#include "match/QuorinGame.h"
#include "match/entities/GameCard.h"
#include "match/entities/MoveAnimationLockHelper.h"
#include "match_view/board/EntityLayout.h"
#include "match_view/cards/IngameCardLayout.h"
#include "match_view/cards/PowerLifeComponent.h"
#include "match_view/fx/FxManager.h"
#include "match_view/hud/IngameLayout.h"

namespace Kestrom {

using engine::Routine;
namespace tween = engine::tween;

void Attack::Initialize() {
    TargetedEffect::Initialize();
    attackType = engine::Parse<AttackType>(Parameter(3));
}

Routine Attack::ConcreteRun() {
    GameEntity& locAttacker =
        Need(Need(qobject_cast<GameCard*>(source.data()), "attacker").SymbolicEntity(), "attacking token");
    GameEntity& locVictim = Need(TargetCard().SymbolicEntity(), "attacked token");
    QPointer<EntityLayout> locAttackerLook = &Need(engine::GetComponent<EntityLayout>(&locAttacker), "attacker look");
    QPointer<EntityLayout> locVictimLook = &Need(engine::GetComponent<EntityLayout>(&locVictim), "victim look");
    QPointer<GameEntity> locVictimHeld = &locVictim;
    // Both tokens must finish moving before the blow starts. Either one can be destroyed during
    // these waits, which is why the looks are weak pointers and are tested again below.
    co_await MoveAnimationLockHelper::WaitFor(locAttackerLook ? locAttackerLook->Item() : nullptr);
    co_await MoveAnimationLockHelper::WaitFor(locVictimLook ? locVictimLook->Item() : nullptr);
    if (!locAttackerLook || !locVictimLook)
        throw engine::Failure("A token of the blow died before it");
    FxManager& locEffects = Need(Game().fxManager.data(), "effects");
    QQmlComponent* locTemplate =
        attackType == AttackType::ranged ? locEffects.rangedAttackFxTemplate : locEffects.normalAttackFxTemplate;
    const double locWait = locEffects.Param("attackerToken", locAttackerLook.data())
                               .Param("victimToken", locVictimLook.data())
                               .PlayFx(locTemplate, locVictimHeld);
    // The next line, such as the damage, waits for as long as PlayFx reports.
    co_await Next(locWait);
}

Routine CounterAttack::ConcreteRun() {
    // Nothing is shown here, so the next line follows without delay.
    co_await Next(0);
}

void LifeDecrease::Initialize() {
    QuantifiedTargetedEffect::Initialize();
    isFromCombat = engine::Parse<bool>(Parameter(4));
    isFromCounterAttack = engine::Parse<bool>(Parameter(5));
    // Combat damage already has its blow, so it gets no spark from source to target. The base
    // class runs Initialize before it decides on the spark, so setting the flag here is early
    // enough.
    doesTriggerSourceToTargetFx = !isFromCombat;
}

Routine LifeDecrease::ConcreteRun() {
    double locWait = 0;
    // A life line of no entity changes nothing.
    if (!target) {
        co_await Next(0);
        co_return;
    }
    PowerLifeComponent& locLife = Need(engine::GetComponent<PowerLifeComponent>(target.data()), "life to lose");
    // The number changes even when the card has no token on the board; only the effects below
    // depend on one.
    locLife.SetLife(locLife.Life() - quantity);
    auto* locCard = qobject_cast<GameCard*>(target.data());
    if (GameEntity* locToken = BoardTokenOf(locCard)) {
        if (auto* locLook = engine::GetComponent<EntityLayout>(locToken))
            locWait = locLook->StartLifeModifierFx(-quantity);
        // Damage from a counterattack changes the life and shows the number, but does not shake
        // the token.
        if (!isFromCounterAttack) {
            // The strength grows by 0.5 per point and stops at 14 damage: 1 damage gives 2.0, 6
            // gives 4.5, and 14 or more gives 8.5. The vibrato is twice the whole part, so those
            // three give 4, 8 and 16.
            const double locK = 3.5 + 0.5 * std::min(10, quantity - 4);
            const int locVibrato = 2 * int(locK);
            engine::Timeline locShake;
            if (quantity > 3)
                locShake.Join(Fx::ShakeCamera(Game().GetCamera(), 0.2 * locK, 0.06 * locK, locVibrato));
            // The shake's own length is not added to locWait, which comes from the life effect
            // alone.
            locShake.Join(tween::ShakePosition(locToken, 0.16 * locK, 0.09 * locK, locVibrato, 90))
                .Join(tween::PunchScale(locToken, QVector3D(1, 1, 1) * float(0.03 * locK), 0.2 * locK, locVibrato, 1)
                          .SetEase(QEasingCurve::OutQuad));
        }
    }
    // The orb is broken: the display slides away for the end of the match.
    if (locCard && locCard->card && locCard->card->type == CardType::ORB && locLife.Life() <= 0)
        if (IngameLayout* locDisplay = IngameSceneLayout::Get().GetIngameGui())
            locDisplay->HideUi();
    co_await Next(locWait);
}

Routine LifeIncrease::ConcreteRun() {
    double locWait = 0;
    if (!target) {
        co_await Next(0);
        co_return;
    }
    PowerLifeComponent& locLife = Need(engine::GetComponent<PowerLifeComponent>(target.data()), "life to gain");
    locLife.SetLife(locLife.Life() + quantity);
    auto* locCard = qobject_cast<GameCard*>(target.data());
    // The gain is shown on the board token if there is one, otherwise on the card's face. With
    // neither, the life still rises and the wait stays 0.
    GameEntity* locToken = BoardTokenOf(locCard);
    if (auto* locLook = engine::GetComponent<EntityLayout>(locToken))
        locWait = locLook->StartLifeModifierFx(quantity);
    else if (IngameCardLayout* locFace = locCard ? locCard->Layout() : nullptr)
        locWait = locFace->StartLifeModifierFx(quantity);
    co_await Next(locWait);
}

Routine SetLife::ConcreteRun() {
    // The value replaces the current life and no effect is played. A target that has no life
    // component drops the line.
    Need(engine::GetComponent<PowerLifeComponent>(target.data()), "life to set").SetLife(quantity);
    co_await Next(0);
}

} // namespace Kestrom
