#pragma once

#include "engine/tween/Tween.h"
#include "engine/world/WorldNode.h"

/// The steps that timelines are made of. A step on a null target only takes its time.
namespace engine::tween {

/// Any property that is a number, a point, a vector or a colour.
Tween To(QObject* parTarget, const char* parProperty, const QVariant& parEnd, double parSeconds);
/// A number that is no property; `parSet` is called for as long as the context lives.
Tween Value(QObject* parContext, double parStart, double parEnd, double parSeconds, std::function<void(double)> parSet);

Tween Fade(QQuickItem* parItem, double parOpacity, double parSeconds);
/// The `scale` of an interface item, or all three axes of a world node.
Tween Scale(QQuickItem* parItem, double parScale, double parSeconds);
Tween Scale(WorldNode* parNode, QVector3D parScale, double parSeconds);

/// The `x` and `y` of an interface item.
Tween Slide(QQuickItem* parItem, QPointF parPosition, double parSeconds);
/// Displaces an interface item from where its anchors or layout hold it.
Tween Shift(QQuickItem* parItem, QPointF parOffset, double parSeconds);

enum class Axis { X, Y, Z };
Tween Move(WorldNode* parNode, QVector3D parPosition, double parSeconds);
Tween Move(WorldNode* parNode, Axis parAxis, double parCoordinate, double parSeconds);
Tween LocalMove(WorldNode* parNode, QVector3D parPosition, double parSeconds);
Tween LocalMove(WorldNode* parNode, Axis parAxis, double parCoordinate, double parSeconds);
/// These two take the shortest way. For whole turns, drive "localEulerAngles" with `To`.
Tween Rotate(WorldNode* parNode, QQuaternion parRotation, double parSeconds);
Tween LocalRotate(WorldNode* parNode, QVector3D parEulerAngles, double parSeconds);

/// From where the node is through world points, on a Catmull-Rom curve, at an even speed.
Tween Path(WorldNode* parNode, const QList<QVector3D>& parPoints, double parSeconds, int parResolution = 10);

// These swing around the start and end there. For an interface item y points down, and z is ignored.
Tween PunchPosition(QQuickItem* parItem, QVector3D parPunch, double parSeconds, int parVibrato = 10,
                    double parElasticity = 1);
Tween PunchScale(QQuickItem* parItem, QVector3D parPunch, double parSeconds, int parVibrato = 10,
                 double parElasticity = 1);
Tween ShakePosition(QQuickItem* parItem, double parSeconds, double parStrength, int parVibrato = 10,
                    double parRandomness = 90);

} // namespace engine::tween
