#pragma once

#include "match_view/fx/zone_moves/ZoneMoveFx.h"

// The moves of a card that leaves the mulligan or the board, or that comes from outside the match.
namespace Kestrom {

class ZoneMoveMulliganDeckFx : public ZoneMoveFx {
    Q_OBJECT
    QML_ELEMENT

    LINK(engine::WorldNode, destination);
    FIELD(double, originToDestionationDuration, 1);

public:
    double Play() override;

protected:
    /// The destination only marks a place.
    void OnCreate() override { engine::SetActive(destination, false); }
};

class ZoneMoveMulliganHandFx : public ZoneMoveFx {
    Q_OBJECT
    QML_ELEMENT

public:
    double Play() override;
};

class ZoneMoveMulliganHandOpponentFx : public ZoneMoveFx {
    Q_OBJECT
    QML_ELEMENT

    LINK(engine::WorldNode, origin);

public:
    double Play() override;
};

class ZoneMoveOutgameHandFx : public ZoneMoveFx {
    Q_OBJECT
    QML_ELEMENT

    FIELD(QString, addToHandAudioClip);
    LINK(engine::WorldNode, origin);
    FIELD(double, animationDuration);

public:
    double Play() override;
};

/// A move that is only heard: the zones themselves put the card in its place.
class ZoneMoveStillFx : public ZoneMoveFx {
    Q_OBJECT
    QML_ANONYMOUS

public:
    double Play() override { return StopAtOnce(); }
};

class ZoneMovePlayHandFx : public ZoneMoveStillFx {
    Q_OBJECT
    QML_ELEMENT
};

class ZoneMovePlayHandOpponentFx : public ZoneMoveStillFx {
    Q_OBJECT
    QML_ELEMENT
};

class ZoneMoveMulliganDeckOpponentFx : public ZoneMoveStillFx {
    Q_OBJECT
    QML_ELEMENT
};

} // namespace Kestrom
