#pragma once

#include "data/Enums.h"
#include "match/effects/Effect.h"

namespace Kestrom {

class Player;
class QuorinLocation;

/// A change of a player's quorin or gold that shows nothing by itself: the display follows the player's counts.
class ResourceChange : public QuantifiedTargetedEffect {
    Q_OBJECT

protected:
    engine::Routine ConcreteRun() override;
    /// The change of the target's count.
    Player& ChangeCount(Currency parCurrency, int parChange);
    virtual Currency ChangedCurrency() const { return Currency::quorin; }
    virtual int Sign() const { return 1; }
};

/// Quorin flies from the source to its player.
class QuorinGain : public ResourceChange {
    Q_OBJECT

public:
    QuorinGain() { doesTriggerSourceToTargetFx = false; }

protected:
    engine::Routine ConcreteRun() override;
};

class PayQuorin : public ResourceChange {
    Q_OBJECT

protected:
    int Sign() const override { return -1; }
    bool DoesHandArtifactOver() const override { return false; }
};

class GainGold : public ResourceChange {
    Q_OBJECT

protected:
    Currency ChangedCurrency() const override { return Currency::gold; }
};

class PayGold : public GainGold {
    Q_OBJECT

protected:
    int Sign() const override { return -1; }
};

/// A well fills up.
class CreateQuorin : public QuantifiedTargetedEffect {
    Q_OBJECT

public:
    int gameId = 0;

protected:
    void Initialize() override;
    engine::Routine ConcreteRun() override;
};

/// A card gathers from a well. A creature's own effect empties the well as it plays.
class HarvestQuorin : public QuantifiedTargetedEffect {
    Q_OBJECT

public:
    HarvestQuorin() { doesTriggerSourceToTargetFx = false; }

    Ref<GameCard> harvester;

protected:
    void Initialize() override;
    engine::Routine ConcreteRun() override;
};

/// A well is drained, after its effect has begun.
class DestroyQuorin : public QuantifiedTargetedEffect {
    Q_OBJECT

protected:
    engine::Routine ConcreteRun() override;
};

} // namespace Kestrom
