#pragma once

#include "engine/scene/Behaviour.h"
#include "engine/world/WorldNode.h"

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

/// Tilts a world node by its sideways motion.
class RotationBySpeedScript : public engine::Behaviour {
    Q_OBJECT
    QML_ELEMENT

protected:
    void OnFirstFrame() override;
    void OnFrame() override;

private:
    QVector3D oldPos;
    double currentSpeed = 0;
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

/// Starts a particle system again whenever it has stopped.
class RandomParticleScript : public engine::Behaviour {
    Q_OBJECT
    QML_ELEMENT

    LINK(QObject, particle);

protected:
    void OnFrame() override;
};

/// Keeps trails at one drawing order.
class SortingLayerScript : public engine::Behaviour {
    Q_OBJECT
    QML_ELEMENT

    FIELD(int, layerOrder);
    LIST(engine::WorldNode, trailRendererTab);

protected:
    void OnFrame() override;
};

/// Declared inside a camera, it keeps that camera where the camera of the match is.
class UiCameraPositionner : public engine::Behaviour {
    Q_OBJECT
    QML_ELEMENT

protected:
    void OnFrame() override;
};

/// While enabled, it masks all that is below its item to the item's rectangle.
class ColorMask : public engine::Behaviour {
    Q_OBJECT
    QML_ELEMENT

protected:
    void OnEnable() override { Item()->setClip(true); }
    void OnDisable() override { Item()->setClip(false); }
};

} // namespace Kestrom
