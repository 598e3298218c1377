#pragma once

#include "link/actions/SchedulableServerAction.h"
#include "match/MatchEnums.h"
#include "match/effects/Effect.h"
#include "match_view/cards/AbilityType.h"

namespace Kestrom {

class GameCard;
class Player;
class Zone;

/// Where a card is and what it shows, as the server states it. Rebuilds a card for a client that rejoins or watches.
class CardState : public SchedulableServerAction {
    Q_OBJECT
    FIELD(int, gameId);
    FIELD(Kestrom::ZoneType, zoneName);
    FIELD(int, zoneOwnerGameId);
    FIELD(int, optionGameId, -1);
    FIELD(int, controllerGameId);
    /// 0 while the card is not in play.
    FIELD(int, locationGameId);
    FIELD(int, currentLife, -1);
    FIELD(bool, hasProtector);
    FIELD(int, power, -1);
    /// Read, but the board does not show it.
    FIELD(int, movePoints, -1);

public:
    /// Makes a card that is not in an opening hand answerable again.
    static void ActivateCard(GameCard* parCard, Player* parPlayer, Zone* parZone);

    /// The long form, with the card's place, was received.
    bool isPermanentCard = false;
    bool isInPlayZone = false;

protected:
    void Initialize() override;
    engine::Routine ConcreteRun() override;
};

/// A card's life and power.
class CardStateChange : public SchedulableServerAction {
    Q_OBJECT

protected:
    engine::Routine ConcreteRun() override;
};

/// One cost of a card, shown with a number effect when it changes.
class CostState : public Effect {
    Q_OBJECT

protected:
    engine::Routine ConcreteRun() override;
};

/// The resource count of a well.
class QuorinState : public SchedulableServerAction {
    Q_OBJECT

protected:
    engine::Routine ConcreteRun() override;
};

/// A player's counters.
class PlayerState : public SchedulableServerAction {
    Q_OBJECT

protected:
    engine::Routine ConcreteRun() override;
};

/// One keyword ability of a card, on or off.
class HasAbility : public SchedulableServerAction {
    Q_OBJECT

protected:
    virtual AbilityType GetAbilityType() const = 0;
    virtual bool ReadValue() const;
    engine::Routine ConcreteRun() override;
};

template <AbilityType Type>
class HasAbilityOf : public HasAbility {
protected:
    AbilityType GetAbilityType() const override { return Type; }
};

/// The ability lines differ only in their ability, and "~charge" in how it reads the value.
class HasAquatic : public HasAbilityOf<AbilityType::AQUATIC> {
    Q_OBJECT
};
class HasDeathtouch : public HasAbilityOf<AbilityType::DEATHTOUCH> {
    Q_OBJECT
};
class HasFlying : public HasAbilityOf<AbilityType::FLYING> {
    Q_OBJECT
};
class HasJump : public HasAbilityOf<AbilityType::JUMP> {
    Q_OBJECT
};
class HasRangedAttack : public HasAbilityOf<AbilityType::RANGED_ATTACK> {
    Q_OBJECT
};
class HasSummoningSickness : public HasAbilityOf<AbilityType::SUMMONING_SICKNESS> {
    Q_OBJECT
};
class HasTaunt : public HasAbilityOf<AbilityType::TAUNT> {
    Q_OBJECT
};
class HasCharge : public HasAbilityOf<AbilityType::CHARGE> {
    Q_OBJECT

protected:
    bool ReadValue() const override { return Parameter(2) != "0"; }
};

} // namespace Kestrom
