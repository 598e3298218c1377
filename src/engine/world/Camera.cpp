/*
 * Converts between world and canvas points by turning them into the camera's axes, scaling them
 * and flipping y. Two poses are in play: the present one, and the one that surfaces were last
 * placed from, which the Placed methods use.
 */
#include "engine/world/Camera.h"

#include "engine/scene/Stage.h"

namespace engine {
namespace {

QPointF StageCentre() {
    return Stage::Get().Canvas()->boundingRect().center();
}

} // namespace

Camera::Camera() {
    connect(this, &Camera::orthographicSizeChanged, this, &WorldNode::Invalidate);
}

double Camera::PixelsPerUnit() const {
    // Of the design height, so that the world keeps its size beside the interface in a tall window.
    return Stage::DESIGN_SIZE.height() / 2 / orthographicSize;
}

QVector3D Camera::ToView(QVector3D parPoint) const {
    return Rotation().conjugated().rotatedVector(parPoint - Position());
}

QPointF Camera::WorldToScreen(QVector3D parPoint) const {
    const QVector3D locView = ToView(parPoint);
    // At 100 pixels per unit, a point 2 to the right and 1 up lands 200 right of the centre and
    // 100 above it.
    return StageCentre() + QPointF(locView.x(), -locView.y()) * PixelsPerUnit();
}

void Camera::SettlePlacement() const {
    // The placed pose is taken once per revision; a slide without a new revision leaves it alone.
    if (std::exchange(placedRevision, Revision()) == Revision())
        return;
    placedPosition = Position();
    placedRotation = Rotation();
}

QPointF Camera::PlacedToScreen(QVector3D parPoint) const {
    SettlePlacement();
    const QVector3D locView = placedRotation.conjugated().rotatedVector(parPoint - placedPosition);
    return StageCentre() + QPointF(locView.x(), -locView.y()) * PixelsPerUnit();
}

float Camera::PlacedDepthOf(QVector3D parPoint) const {
    SettlePlacement();
    return placedRotation.conjugated().rotatedVector(parPoint - placedPosition).z();
}

QPointF Camera::SlideOnScreen() const {
    SettlePlacement();
    return WorldToScreen(placedPosition) - StageCentre();
}

void Camera::ReviewTurn() {
    if (!std::exchange(isMoved, false))
        return;
    // Settling first matters: if a new placing is due already, the rotations now agree and no
    // second one is asked for.
    SettlePlacement();
    if (Rotation() != placedRotation)
        Invalidate();
}

QVector3D Camera::ScreenToWorld(QPointF parPoint, float parDepth) const {
    const QPointF locView = (parPoint - StageCentre()) / PixelsPerUnit();
    return Position() + Rotation().rotatedVector(QVector3D(locView.x(), -locView.y(), parDepth));
}

} // namespace engine
