#pragma once

#include "match/effects/Effect.h"

namespace Kestrom {

class Location;
class TokenComponent;

namespace board_lines {
Q_NAMESPACE
enum class VisitType { normal, jump, teleport, charge, summon };
Q_ENUM_NS(VisitType)
} // namespace board_lines

using board_lines::VisitType;

/// A card comes onto a cell: a token falls or is summoned there, moves there, or a land is built or carried there.
class LocationVisit : public TargetedEffect {
    Q_OBJECT

public:
    LocationVisit() { doesTriggerSourceToTargetFx = false; }

    Ref<GameCard> visitor;
    VisitType type = VisitType::normal;

protected:
    void Initialize() override;
    engine::Routine ConcreteRun() override;

private:
    double AnimateTokenMove(Location& parCell, TokenComponent& parLink);
    double AnimateSpawnToken(GameCard& parVisitor, TokenComponent& parLink);
    double AnimateSpawnLand(TokenComponent& parLink);
    static void AnimateMoveLand(const Location& parCell, TokenComponent& parLink);
};

/// A card leaves its cell. The cell is remembered, so that the card's next visit is a move.
class LocationLeave : public TargetedEffect {
    Q_OBJECT

public:
    LocationLeave() { doesTriggerSourceToTargetFx = false; }

    Ref<GameCard> leaver;

protected:
    void Initialize() override;
    engine::Routine ConcreteRun() override;
};

} // namespace Kestrom
