#pragma once

#include "match/effects/Effect.h"

namespace Kestrom {

/// The lines that show how a card leaves the board. Where it goes comes by its own lines.
class CreatureDestroy : public TargetedEffect {
    Q_OBJECT

public:
    CreatureDestroy() { doesTriggerSourceToTargetFx = false; }

protected:
    engine::Routine ConcreteRun() override;
};

class StructureDestroy : public TargetedEffect {
    Q_OBJECT

public:
    StructureDestroy() { doesTriggerSourceToTargetFx = true; }

protected:
    engine::Routine ConcreteRun() override;
};

class LandDestroy : public TargetedEffect {
    Q_OBJECT

protected:
    engine::Routine ConcreteRun() override;
};

class OrbDestroy : public TargetedEffect {
    Q_OBJECT

public:
    OrbDestroy() { doesTriggerSourceToTargetFx = false; }

protected:
    engine::Routine ConcreteRun() override;
};

class Bounce : public TargetedEffect {
    Q_OBJECT

protected:
    engine::Routine ConcreteRun() override;
};

/// The entity ends: its id names nothing from now on, and its objects go once no effect shows them.
class LeavePlay : public TargetedEffect {
    Q_OBJECT

public:
    LeavePlay() { doesTriggerSourceToTargetFx = false; }

    static engine::Routine DestroyGameEntity(QPointer<GameEntity> parEntity);

protected:
    engine::Routine ConcreteRun() override;
};

} // namespace Kestrom
