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
    Q_INVOKABLE QVector3D ScreenToWorld(QPointF parPoint, float parDepth) const;
    Ray RayThrough(QPointF parPoint) const { return {ScreenToWorld(parPoint, 0), Forward()}; }

protected:
    /// What the camera sees has moved: every surface is placed again.
    void OnPlacementChanged() override { Invalidate(); }

private:
    QVector3D ToView(QVector3D parPoint) const;
};

} // namespace engine
