/*
 * Lays an arrow from the played entity to the pointer on a plane at a fixed distance from the
 * camera. Each call works out the dock, the bend and the visible parts anew from the current query
 * and pointer, so the arrow follows only as long as DrawDragArrow keeps being called.
 */
#include "match/input/DragArrow.h"

#include "engine/input/Input.h"
#include "match/QuorinGame.h"
#include "match/entities/CancelComponent.h"
#include "match/entities/Location.h"
#include "match/query/Query.h"

#include <QtMath>

namespace Kestrom {

void DragArrowPart::AlignArrow(const engine::Camera& parCamera, QVector3D parOrigin, QVector3D parDestination) {
    // In the camera's own axes the angle is the one seen on screen. A span of (3, 4) gives length
    // 5 and a turn of about 53 degrees.
    const QVector3D locSpan = parCamera.Rotation().conjugated().rotatedVector(parDestination - parOrigin);
    SetPosition(parOrigin);
    SetRotation(parCamera.Rotation() *
                QQuaternion::fromAxisAndAngle(0, 0, 1, qRadiansToDegrees(std::atan2(locSpan.y(), locSpan.x()))));
    length = locSpan.length();
}

QVector3D DragArrow::ProjectOnCameraPlane(QVector3D parPoint, const engine::Camera& parCamera) const {
    // Going through screen coordinates keeps the point where the player sees it, whatever its real
    // depth.
    return parCamera.ScreenToWorld(parCamera.WorldToScreen(parPoint), arrowCameraDistance);
}

void DragArrow::DrawDragArrow(GameEntity* parOriginGameEntity, Location* parDockLocation,
                              GameEntity* parDestinationGameEntity) {
    if (!parOriginGameEntity)
        return;
    const QuorinGame& locGame = RequireGame();
    const GameEntity* locTarget = parDestinationGameEntity ? parDestinationGameEntity->GetActiveEntity() : nullptr;
    const bool locIsAnswer = locTarget && locTarget->isGameReplyEnabled && locTarget != locGame.cancelComponent;
    const auto locQuery = locGame.GetCurrentQuery();
    // A dock counts only if the query accepts the cell and the target as a pair.
    const bool locIsDocked = locIsAnswer && parDockLocation && locQuery &&
                             locQuery->IsReplyValid(parDockLocation->gameId, locTarget->gameId);
    const bool locIsAttack = locIsAnswer && !qobject_cast<const Location*>(locTarget);

    const engine::Camera& locCamera = *locGame.GetCamera();
    const QVector3D locOrigin = ProjectOnCameraPlane(parOriginGameEntity->Position(), locCamera);
    const QVector3D locPointer = locCamera.ScreenToWorld(engine::Input::Get().Position(), arrowCameraDistance);
    // Without a dock the bend falls on the origin, so the second part alone can span the whole
    // way.
    const QVector3D locBend = locIsDocked ? ProjectOnCameraPlane(parDockLocation->Position(), locCamera) : locOrigin;
    firstPart->AlignArrow(locCamera, locOrigin, locIsDocked ? locBend : locPointer);
    firstPart->hasHead = !locIsDocked;
    secondPart->AlignArrow(locCamera, locBend, locPointer);
    dockMarker->SetPosition(locBend);

    // Docked shows both parts and the marker, an undocked attack only the second part, and
    // everything else only the first.
    firstPart->SetActive(locIsDocked || !locIsAttack);
    secondPart->SetActive(locIsDocked || locIsAttack);
    dockMarker->SetActive(locIsDocked);
    SetActive(true);
}

} // namespace Kestrom
