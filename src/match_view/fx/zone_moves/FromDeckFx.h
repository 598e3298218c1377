#pragma once

#include "engine/routine/Routine.h"
#include "engine/tween/Animator.h"
#include "engine/world/Camera.h"
#include "match_view/fx/zone_moves/ZoneMoveFx.h"

// The moves of a card that leaves a deck.
namespace Kestrom {

class ZoneMoveFromDeckFx : public ZoneMoveFx {
    Q_OBJECT
    QML_ANONYMOUS

protected:
    QVector3D GetDeckWorldPosition() const;
    /// Takes the card from the top of the deck, and answers the timeline that carries it to a place.
    engine::Timeline FlyFromDeck(QVector3D parEnd, double parSeconds);
};

class ZoneMoveDeckHandFx : public ZoneMoveFromDeckFx {
    Q_OBJECT
    QML_ELEMENT

    FIELD(double, cardHandInsertionDuration, 0.5);
    FIELD(double, cardDrawPauseDuration);
    LINK(engine::WorldNode, handInsertionStepTransform);

public:
    double Play() override;
};

/// The card is shown, and burns.
class ZoneMoveDeckGraveyardFx : public ZoneMoveFromDeckFx {
    Q_OBJECT
    QML_ELEMENT

    FIELD(double, timeToDestructionPoint, 0.3);
    FIELD(double, timeToDestructionAnimationStart, 0.3);
    FIELD(double, timeToFxStop, 5);
    LINK(engine::WorldNode, destructionPositionTransform);
    LINK(engine::Animator, zoneMoveDeckGraveyardAnimator);

public:
    double Play() override;
};

class ZoneMoveDeckMulliganFx : public ZoneMoveFromDeckFx {
    Q_OBJECT
    QML_ELEMENT

    FIELD(double, deckToMulliganDuration, 0.35);
    FIELD(double, timeToReleaseCard, 0.5);

public:
    double Play() override;
};

class ZoneMoveDeckMulliganOpponentFx : public ZoneMoveFx {
    Q_OBJECT
    QML_ELEMENT

public:
    double Play() override;
};

/// A piece of the puzzle is found, and shown to both players.
class ZoneMoveDeckArtifactsFx : public ZoneMoveFx {
    Q_OBJECT
    QML_ELEMENT

    LINK(engine::WorldNode, origin);
    FIELD(double, cardToZoomTransitionDuration, 0.5);
    FIELD(double, cardZoomedDuration, 3);

public:
    double Play() override;
};

/// What a judge sees of a draw of the other side: a card that comes up from the lower left of the screen to the middle
/// of the hand's row. It plays by itself whenever it is shown, and ends with what holds it.
class ZoneMoveDeckHandObservedFx : public ZoneMoveFx {
    Q_OBJECT
    QML_ELEMENT

    /// The match's camera when none is set.
    LINK(engine::Camera, gameCam);
    FIELD(double, cardHandInsertionDuration, 0.5);

public:
    double Play() override { return duration; }

protected:
    void OnEnable() override;

private:
    engine::Routine Rise();
};

} // namespace Kestrom
