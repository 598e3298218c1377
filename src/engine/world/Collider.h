#pragma once

#include "engine/scene/Behaviour.h"
#include "engine/world/Camera.h"

#include <optional>

namespace engine {

/// A shape on a `WorldNode` that the pointer can hit while the behaviour is enabled.
/// The collider that takes a press also gets its drags and its release, wherever the pointer is by then.
class Collider : public Behaviour {
    Q_OBJECT
    QML_ELEMENT

public:
    enum Shape {
        Box,
        Ball,   ///< Fills the box.
        Hexagon ///< Flat on the ground, with corners at its left and right.
    };
    Q_ENUM(Shape)

    FIELD(Shape, shape, Box);
    FIELD(QVector3D, centre);
    FIELD(QVector3D, size, 1, 1, 1);
    /// Among colliders under the pointer the highest wins, then the nearest.
    FIELD(int, priority);

    Collider();
    ~Collider() override;

    static const QList<Collider*>& All();
    WorldNode* Body() const { return GetComponentInParent<WorldNode>(Item()); }
    /// How far along the ray it is hit.
    std::optional<float> Intersect(const Ray& parRay) const;

signals:
    void onPointerEnter();
    void onPointerOver();
    void onPointerExit();
    void onPointerDown();
    void onPointerDrag();
    void onPointerUp();
};

} // namespace engine
