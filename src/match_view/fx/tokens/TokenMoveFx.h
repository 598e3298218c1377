#pragma once

#include "match_view/fx/Fx.h"

Q_MOC_INCLUDE("match/entities/Location.h")

namespace Kestrom {

class Location;

/// A token hops to another cell.
class TokenMoveFx : public Fx {
    Q_OBJECT
    QML_ELEMENT

    FIELD(float, jumpHeight, 0.25F);
    FIELD(float, jumpScale, 1.07F);
    LINK(QQuickItem, tokenBorder);
    FIELD(QString, visitAudioClipMusic);
    LINK(Kestrom::Location, location);
    LINK(engine::WorldNode, visitorSymbolicToken);

public:
    double Play() override;
};

/// A token vanishes and appears on another cell.
class TokenTeleportFx : public Fx {
    Q_OBJECT
    QML_ELEMENT

    LINK(QQuickItem, teleportIn);
    FIELD(double, teleportInTimeToDisappear, 0.5);
    FIELD(double, teleportInDuration, 1.5);
    LINK(QQuickItem, teleportOut);
    FIELD(double, teleportOutTimeToAppear, 0.5);
    FIELD(double, teleportOutDuration, 3.15);
    FIELD(double, moveDuration, 0.33);
    LINK(Kestrom::Location, location);
    LINK(engine::WorldNode, visitorSymbolicToken);

public:
    double Play() override;
};

/// A token or a land leaves the board. The target is its card, which is kept alive until the token is hidden.
class TokenDestroyFx : public Fx {
    Q_OBJECT
    QML_ELEMENT

    FIELD(bool, isStructure);
    LINK(QQuickItem, crackObject);

public:
    double Play() override;
};

} // namespace Kestrom
