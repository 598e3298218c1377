#pragma once

#include "engine/scene/Behaviour.h"

// Small behaviours for the world nodes of effects and cards.
namespace Kestrom {

/// Turns its node by chance each time that it is shown.
class RandomRotationFx : public engine::Behaviour {
    Q_OBJECT
    QML_ELEMENT

    FIELD(int, yClampMin);
    FIELD(int, yClampMax);
    FIELD(int, zClampMin);
    FIELD(int, zClampMax);
    /// Also mirrors it, about half the time.
    FIELD(bool, isScalableFx);

protected:
    void OnEnable() override;
};

/// Tilts a card by how fast it has lately moved sideways.
class RotationBySpeedScriptBis : public engine::Behaviour {
    Q_OBJECT
    QML_ELEMENT

    FIELD(int, smoothingFrameCount, 3);
    FIELD(int, distanceTabLength, 5);
    FIELD(double, rotationValue, 60);
    FIELD(int, rotationSpeedFactor, 10);

protected:
    void OnEnable() override { StartRoutine(Tilt()); }

private:
    engine::Routine Tilt();

    QList<float> distances;
};

/// Shows a part of an effect a moment after its sound has begun.
class SyncSoundAndFx : public engine::Behaviour {
    Q_OBJECT
    QML_ELEMENT

    LINK(QQuickItem, fXObject);
    FIELD(double, syncFxDelay);

protected:
    void OnEnable() override;
};

} // namespace Kestrom
