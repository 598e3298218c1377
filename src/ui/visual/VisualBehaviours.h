#pragma once

#include "engine/scene/Behaviour.h"
#include "engine/world/WorldNode.h"
#include "ui/visual/ParticleSystem.h"

// Small behaviours that a scene file puts inside an item to keep it moving or in order.
namespace Kestrom {

/// Spins an interface item, or a world node about its own z axis.
class RotateGeneric : public engine::Behaviour {
    Q_OBJECT
    QML_ELEMENT

    /// Degrees a second, anticlockwise.
    FIELD(double, rotationSpeed);

protected:
    void OnFrame() override;
};

class FlickerValue : public QObject {
    Q_OBJECT
    QML_ELEMENT

    LINK(QQuickItem, sprite);
    FIELD(double, minValue);
    FIELD(double, maxValue, 1);
};

/// Gives each listed item a new opacity every frame.
class RandomAlphaFlicker : public engine::Behaviour {
    Q_OBJECT
    QML_ELEMENT

    LIST(Kestrom::FlickerValue, flickerList);

protected:
    void OnFrame() override;
};

/// Plays its particles again whenever they have stopped, so that a single burst keeps coming back.
class RandomParticleScript : public engine::Behaviour {
    Q_OBJECT
    QML_ELEMENT

    LINK(Kestrom::ParticleSystem, particle);

protected:
    void OnFrame() override;
};

/// Tilts a world node lying like the board about its z axis by how fast it moves sideways, so that a card in
/// flight leans into its way.
class RotationBySpeedScript : public engine::Behaviour {
    Q_OBJECT
    QML_ELEMENT

public:
    QVector3D oldPos;
    QVector3D currentPos;
    QVector3D cardDistance;
    double currentSpeed = 0;

protected:
    void OnFirstFrame() override;
    void OnFrame() override;

private:
    engine::WorldNode& Node() const;
};

/// Shows a first step, then the next one, and takes the first away once the next has settled.
class StepTransitionsGeneric : public engine::Behaviour {
    Q_OBJECT
    QML_ELEMENT

    LINK(QQuickItem, firstStep);
    LINK(QQuickItem, nextStep);
    /// Seconds from the first step to the next.
    FIELD(double, waitingTime);
    /// Seconds from the next step to the end of the first.
    FIELD(double, deactiveFirstStep);

protected:
    void OnEnable() override;

private:
    engine::Routine Reveal();
};

} // namespace Kestrom
