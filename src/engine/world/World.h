#pragma once

#include "engine/world/Camera.h"
#include "engine/world/Collider.h"

namespace engine {

/// Shows the world nodes below it through its camera, and tells their colliders about the pointer.
/// It fills its scene. Interface items above it that take presses keep the pointer from the colliders, except that a
/// blocker of its own with `letsHoverThrough` set lets them be hovered.
class World : public Node {
    Q_OBJECT
    QML_ELEMENT

    LINK(engine::Camera, camera);

public:
    World();

    /// The one enabled last.
    static World* Current();
    /// The world that holds this item, else the current one.
    static World* Of(QQuickItem* parItem);

    Collider* Pick(QPointF parScreenPoint) const;
    /// Called once a frame, before the scripts.
    static void DeliverPointerToAll();

    /// Holds what the surfaces show, shifted by the camera's slide since they were placed.
    QQuickItem* View() const { return view; }
    /// Before the surfaces are placed, once a frame.
    static void ReviewCameras();
    /// After they are.
    static void ShiftViews();

protected:
    void OnEnable() override;
    void OnDisable() override;
    void geometryChange(const QRectF& parNew, const QRectF& parOld) override;
    void mousePressEvent(QMouseEvent* parEvent) override { parEvent->accept(); }

private:
    Collider* ColliderUnderPointer(bool parIsHovering) const;
    void DeliverPointer();

    /// What lay under the pointer when it was last looked for.
    struct Look {
        QPointF position;
        double ambientTime = -1;
        qint64 changedFrame = -1;
        bool isPresent = false;
        QPointer<Collider> under;
        /// The same, or what a blocker of the world's own lets be hovered.
        QPointer<Collider> restedOn;
    };

    QPointer<Collider> hovered;
    QPointer<Collider> pressed;
    Look lastLook;
    QQuickItem* view;
};

/// Where any item is on screen: a world node's position, or the centre of an ordinary item.
QPointF ScreenPointOf(QQuickItem* parItem);
/// Where any item is in the world. An interface item counts as `parDepth` in front of the camera.
QVector3D WorldPointOf(QQuickItem* parItem, float parDepth = 5);

/// A world node that keeps under an interface item, so that anchors and layouts can place things of the world.
class WorldAnchor : public WorldNode {
    Q_OBJECT
    QML_ELEMENT

    LINK(QQuickItem, follows);
    /// The distance in front of the camera.
    FIELD(float, depth, 5);

protected:
    void OnEnable() override { OnFrame(); }
    void OnFrame() override;
};

} // namespace engine
