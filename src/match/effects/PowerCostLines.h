#pragma once

#include "data/Enums.h"
#include "link/actions/Scheduler.h"
#include "match/effects/Effect.h"

namespace Kestrom {

/// A change of power, lasting or until a later line with the same terminable id and no target ends it.
class PowerIncrease : public QuantifiedTargetedEffect, public Terminable {
    Q_OBJECT

public:
    engine::Routine Terminate() override;

    int terminableId = -1;

protected:
    void Initialize() override;
    engine::Routine ConcreteRun() override;
    virtual int Sign() const { return 1; }
};

/// Its number is shown only on the board.
class PowerDecrease : public PowerIncrease {
    Q_OBJECT

protected:
    int Sign() const override { return -1; }
};

class SetPower : public QuantifiedTargetedEffect {
    Q_OBJECT

protected:
    engine::Routine ConcreteRun() override;
};

/// A change of a card's cost in one currency, lasting or until a later line ends it as for power.
class CostIncrease : public QuantifiedTargetedEffect, public Terminable {
    Q_OBJECT

public:
    engine::Routine Terminate() override;

    Currency currency = Currency::gold;
    int terminableId = -1;

protected:
    void Initialize() override;
    engine::Routine ConcreteRun() override;
    virtual int Sign() const { return 1; }
    /// The number shown on the card.
    virtual int ShownChange(const GameCard&) const { return quantity; }
};

/// It never shows more than the cost that it takes away.
class CostDecrease : public CostIncrease {
    Q_OBJECT

protected:
    int Sign() const override { return -1; }
    int ShownChange(const GameCard& parCard) const override;
};

} // namespace Kestrom
