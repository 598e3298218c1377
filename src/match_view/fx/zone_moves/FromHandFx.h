#pragma once

#include "match_view/fx/zone_moves/ZoneMoveFx.h"

// The moves of a card that leaves a hand.
namespace Kestrom {

class ZoneMoveHandDeckFx : public ZoneMoveFx {
    Q_OBJECT
    QML_ELEMENT

    FIELD(double, cardHandZoomOutDuration, 0.2);
    FIELD(double, cardExitTime, 0.6);

public:
    double Play() override;

protected:
    virtual const engine::WorldNode* GetMoveZone() const;
};

/// The card goes to where the template is.
class ZoneMoveHandDeckOpponentFx : public ZoneMoveHandDeckFx {
    Q_OBJECT
    QML_ELEMENT

protected:
    const engine::WorldNode* GetMoveZone() const override { return this; }
};

/// The card fades where it was dropped.
class ZoneMoveHandPlayFx : public ZoneMoveFx {
    Q_OBJECT
    QML_ELEMENT

public:
    double Play() override;
};

class ZoneMoveHandGraveyardFx : public ZoneMoveHandPlayFx {
    Q_OBJECT
    QML_ELEMENT
};

/// The card is shown enlarged before it fades.
class ZoneMoveHandPlayOpponentFx : public ZoneMoveFx {
    Q_OBJECT
    QML_ELEMENT

    FIELD(double, cardHandToZoomTransitionDuration, 0.6);
    FIELD(double, cardZoomedDuration, 3);

public:
    double Play() override;
};

class ZoneMoveHandGraveyardOpponentFx : public ZoneMoveFx {
    Q_OBJECT
    QML_ELEMENT

    LINK(engine::WorldNode, origin);
    FIELD(double, cardHandZoomOutDuration, 0.2);
    FIELD(double, cardExitTime, 0.6);
    FIELD(double, cardZoomedDuration, 3);

public:
    double Play() override;
};

} // namespace Kestrom
