#pragma once

#include "match/MatchEnums.h"
#include "match/effects/Effect.h"

namespace Kestrom {

class Zone;

/// A card changes zone, and its move between the two is shown.
class ZoneMove : public TargetedEffect {
    Q_OBJECT

public:
    ZoneMove() { doesTriggerSourceToTargetFx = false; }

    QPointer<Zone> originZone;
    QPointer<Zone> destinationZone;
    ZoneType originZoneType = ZoneType::hand;
    ZoneType destinationZoneType = ZoneType::hand;
    QPointer<QQmlComponent> zoneMoveFx;

protected:
    void Initialize() override;
    engine::Routine ConcreteRun() override;

private:
    Zone* ZoneAt(int parPlayerIndex, ZoneType parType) const;
};

/// Sets the pace of a draw; the card comes by its own move.
class Draw : public TargetedEffect {
    Q_OBJECT

public:
    int playerId = 0;

protected:
    void Initialize() override;
    engine::Routine ConcreteRun() override;
};

/// A player draws from an empty deck.
class Fatigue : public QuantifiedTargetedEffect {
    Q_OBJECT

protected:
    engine::Routine ConcreteRun() override;
};

} // namespace Kestrom
