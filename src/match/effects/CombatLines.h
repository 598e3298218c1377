#pragma once

#include "match/effects/Effect.h"

namespace Kestrom {

namespace combat_lines {
Q_NAMESPACE
enum class AttackType { normal, ranged };
Q_ENUM_NS(AttackType)
} // namespace combat_lines

using combat_lines::AttackType;

/// The blow of one token on another. What it does comes by other lines.
class Attack : public TargetedEffect {
    Q_OBJECT

public:
    Attack() { doesTriggerSourceToTargetFx = false; }

    AttackType attackType = AttackType::normal;

protected:
    void Initialize() override;
    engine::Routine ConcreteRun() override;
};

/// The victim strikes back; its blow shows through the damage it deals.
class CounterAttack : public TargetedEffect {
    Q_OBJECT

public:
    CounterAttack() { doesTriggerSourceToTargetFx = false; }

protected:
    engine::Routine ConcreteRun() override;
};

/// Damage. A blow shakes the token, and a heavy one the view.
class LifeDecrease : public QuantifiedTargetedEffect {
    Q_OBJECT

public:
    bool isFromCombat = false;
    bool isFromCounterAttack = false;

protected:
    void Initialize() override;
    engine::Routine ConcreteRun() override;
};

class LifeIncrease : public QuantifiedTargetedEffect {
    Q_OBJECT

protected:
    engine::Routine ConcreteRun() override;
};

class SetLife : public QuantifiedTargetedEffect {
    Q_OBJECT

protected:
    engine::Routine ConcreteRun() override;
};

} // namespace Kestrom
