import QtQuick
import Quorin.Core
import Quorin.Modes

LobbySceneLayout {
    sceneCamera: scenery.camera

    Scenery { id: scenery }
}
