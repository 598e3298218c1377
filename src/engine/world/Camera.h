#pragma once

#include "engine/world/WorldNode.h"

namespace engine {

struct Ray {
    QVector3D At(float parDistance) const { return origin + direction * parDistance; }

    QVector3D origin;
    QVector3D direction;
};

/// An orthographic view of world space, centred on the stage.
class Camera : public WorldNode {
    Q_OBJECT
    QML_ELEMENT
    /// How far a flat backdrop must shift to follow the camera's sideways slide.
    Q_PROPERTY(double screenShift READ ScreenShift NOTIFY localPoseChanged)

public:
    /// Half the height of the view, in world units.
    SHOWN(double, orthographicSize, 6.5);

    Camera();

    /// Canvas units per world unit.
    double PixelsPerUnit() const;
    double ScreenShift() const { return -LocalPosition().x() * PixelsPerUnit(); }

    Q_INVOKABLE QPointF WorldToScreen(QVector3D parPoint) const;
    /// The distance in front of the camera.
    float DepthOf(QVector3D parPoint) const { return ToView(parPoint).z(); }

    /// Surfaces are placed as seen from where the camera was when they were last all placed. A slide since then,
    /// as in a shake, only shifts the world's view: in an orthographic view that is the same picture, and one item
    /// moves instead of every surface.
    QPointF PlacedToScreen(QVector3D parPoint) const;
    float PlacedDepthOf(QVector3D parPoint) const;
    /// How far the view is shifted for the slide since.
    QPointF SlideOnScreen() const;
    /// Asks for every surface to be placed again if the camera has turned since they were.
    void ReviewTurn();
    Q_INVOKABLE QVector3D ScreenToWorld(QPointF parPoint, float parDepth) const;
    Ray RayThrough(QPointF parPoint) const { return {ScreenToWorld(parPoint, 0), Forward()}; }

protected:
    /// A turn needs every surface placed again; `ReviewTurn` finds out once the frame's moves are done.
    void OnPlacementChanged() override { isMoved = true; }

private:
    QVector3D ToView(QVector3D parPoint) const;
    /// Takes the present pose as the one that surfaces are placed from, once after each `Invalidate`.
    void SettlePlacement() const;

    mutable quint64 placedRevision = 0;
    mutable QVector3D placedPosition;
    mutable QQuaternion placedRotation;
    bool isMoved = true;
};

} // namespace engine
