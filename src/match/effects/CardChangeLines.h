#pragma once

#include "data/Enums.h"
#include "match/effects/Effect.h"

namespace Kestrom {

class Player;

/// A card becomes another card of the catalogue, where it stands.
class TransformCard : public TargetedEffect {
    Q_OBJECT

public:
    int newCardId = 0;

protected:
    void Initialize() override;
    engine::Routine ConcreteRun() override;
};

/// A land takes another colour.
class Colorize : public TargetedEffect {
    Q_OBJECT

public:
    CardColor color = CardColor::human;

protected:
    void Initialize() override;
    engine::Routine ConcreteRun() override;
};

/// A card changes sides, once its effect has played.
class GainControl : public TargetedEffect {
    Q_OBJECT

public:
    Ref<Player> player;

protected:
    void Initialize() override;
    engine::Routine ConcreteRun() override;
};

class ComeIntoPlay : public TargetedEffect {
    Q_OBJECT

public:
    ComeIntoPlay() { doesTriggerSourceToTargetFx = false; }

    Ref<Player> player;

protected:
    void Initialize() override;
    engine::Routine ConcreteRun() override;
};

class CreateProtector : public TargetedEffect {
    Q_OBJECT

protected:
    engine::Routine ConcreteRun() override;
    virtual bool IsProtected() const { return true; }
};

class DestroyProtector : public CreateProtector {
    Q_OBJECT

protected:
    bool IsProtected() const override { return false; }
};

/// The land itself comes by its own lines.
class CreateTokenLand : public TargetedEffect {
    Q_OBJECT

public:
    int gameId = 0;

protected:
    void Initialize() override;
    engine::Routine ConcreteRun() override;
};

} // namespace Kestrom
