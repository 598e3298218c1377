#pragma once

#include "match_view/fx/Fx.h"

Q_MOC_INCLUDE("match/entities/Location.h")

namespace Kestrom {

class Location;

/// An orb is lit at the start of a match.
class OrbFallFx : public Fx {
    Q_OBJECT
    QML_ELEMENT

    FIELD(QString, playerLandingSound);
    FIELD(QString, opponentlandingSound);
    SHOWN(bool, isPlayerControlled);
    LINK(Kestrom::Location, location);

public:
    double Play() override;
};

/// An orb shakes and breaks. The target is its card.
class OrbDestroyFx : public Fx {
    Q_OBJECT
    QML_ELEMENT

    SHOWN(bool, isPlayerControlled);

public:
    double Play() override;
};

} // namespace Kestrom
