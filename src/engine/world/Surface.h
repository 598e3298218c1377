#pragma once

#include "engine/world/WorldNode.h"

namespace engine {

class MatrixTransform;

/// A flat piece of ordinary QML in world space, `width` by `height` large. Its `World` draws it among all
/// other surfaces by order and depth. Outside any world it is shown flat, around its item's position.
class Surface : public WorldNode {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QQmlListProperty<QObject> content READ ContentList)
    Q_CLASSINFO("DefaultProperty", "content")

public:
    enum Facing {
        Upright, ///< In the node's x-y plane; undistorted when the node is turned like the camera.
        Ground,  ///< In the node's x-z plane, its top edge away.
        Viewer   ///< Always towards the camera, however the node is turned.
    };
    Q_ENUM(Facing)

    SHOWN(Facing, facing, Viewer);
    /// The point of the content that lies on the node's position, in fractions of its size.
    SHOWN(QPointF, pivot, 0.5, 0.5);
    FIELD(double, pixelsPerUnit, 100);
    /// False hides it while its back is to the camera, as for the two sides of a card.
    FIELD(bool, isDoubleSided, true);

    Surface();

    QQuickItem* Content() const { return content; }
    /// Places every active surface that has changed or moved, and all of them after `Invalidate`. Called once a
    /// frame, after everything has moved.
    static void ProjectAll();

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnPlacementChanged() override;
    void geometryChange(const QRectF& parNew, const QRectF& parOld) override;

private:
    QQmlListProperty<QObject> ContentList();
    void Queue();
    void Project();

    Node* content;
    MatrixTransform* placement;
    bool isListed = false;
    bool isQueued = false;
};

} // namespace engine
