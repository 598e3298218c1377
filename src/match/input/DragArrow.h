#pragma once

#include "engine/world/Camera.h"

namespace Kestrom {

class GameEntity;
class Location;

/// One straight stretch of the arrow. It starts at its node and points right; its look follows `length`.
class DragArrowPart : public engine::WorldNode {
    Q_OBJECT
    QML_ELEMENT

    SHOWN(float, length);
    /// False for the stretch that ends at the docked cell.
    SHOWN(bool, hasHead, true);

public:
    void AlignArrow(const engine::Camera& parCamera, QVector3D parOrigin, QVector3D parDestination);
};

/// The arrow from what is being played to the pointer. It bends at the cell through which a target is reached.
class DragArrow : public engine::WorldNode {
    Q_OBJECT
    QML_ELEMENT

    /// The second part is the one that attacks.
    LINK(Kestrom::DragArrowPart, firstPart);
    LINK(Kestrom::DragArrowPart, secondPart);
    LINK(engine::WorldNode, dockMarker);
    FIELD(float, arrowCameraDistance, 5);
    FIELD(QString, arrowIntroAudioClip);
    FIELD(QString, arrowLoopAudioClip);
    FIELD(QString, arrowOutroAudioClip);

public:
    void DrawDragArrow(GameEntity* parOriginGameEntity, Location* parDockLocation,
                       GameEntity* parDestinationGameEntity);

private:
    QVector3D ProjectOnCameraPlane(QVector3D parPoint, const engine::Camera& parCamera) const;
};

} // namespace Kestrom
