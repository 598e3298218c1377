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

} // namespace Kestrom
