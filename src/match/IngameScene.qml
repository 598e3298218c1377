import QtQuick
import Quorin.Link
import Quorin.Engine
import Quorin.Match
import Quorin.MatchView
import Quorin.Ui

IngameSceneLayout {
    id: scene

    // The board and everything on it keep their world size in both arrangements.
    cameraOrthographicSizeMobile: 6.2
    quorinGameTemplate: Component { MatchRoot { pixelsPerUnit: 540 / camera.orthographicSize; viewPosition: camera.restingPosition } }
    quorinGameDock: dock
    gameNetworkManager: connection
    gameCamera: camera
    gameCameraAnimator: cameraAnimator
    dragArrow: arrow
    ingameGui: hud
    ingameResourceManager: resources

    IngameResources { id: resources }

    GameNetworkManager { id: connection }

    // The camera's controller; it plays nothing of its own yet, and a puzzle retry switches it off.
    Animator { id: cameraAnimator }

    Backdrop {}

    World {
        anchors.fill: parent
        camera: camera
        opacity: camera.visible ? 1 : 0

        Camera {
            id: camera

            // Twenty units from the board, aimed a little below its centre to leave room for the hand.
            readonly property vector3d restingPosition: Qt.vector3d(0, 13.5, -14.78)

            localPosition: restingPosition
            localEulerAngles: Qt.vector3d(45, 0, 0)
        }

        // The flat items of the match are drawn above all of its surfaces.
        Item { id: dock; z: 1e8; anchors.fill: parent }

        TargetArrow { id: arrow; visible: false }
    }

    IngameHud { id: hud; visible: false; anchors.fill: parent }
}
