#pragma once

#include "match/effects/Effect.h"

/// Plays a named effect of the match.
class PlayAnimation : public Kestrom::Effect {
    Q_OBJECT

public:
    QString animationName;

protected:
    void Initialize() override;
    engine::Routine ConcreteRun() override;
};

/// Plays a named effect at an entity. Several from one source play one after the other.
class PlayTargetedAnimation : public Kestrom::TargetedEffect {
    Q_OBJECT

public:
    PlayTargetedAnimation() { doesTriggerSourceToTargetFx = false; }

    bool CanPlaySimultaneously() const override { return false; }

    QString animationName;

protected:
    void Initialize() override;
    engine::Routine ConcreteRun() override;
};

namespace Kestrom {

/// Riridud opens in the match: its banner, the shore's own effect, a long quake, and a hint while its tutorial runs.
class PandoraOpens : public Effect {
    Q_OBJECT

protected:
    engine::Routine ConcreteRun() override;
};

} // namespace Kestrom
