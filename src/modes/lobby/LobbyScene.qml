import QtQuick
import Quorin.Core
import Quorin.Modes

LobbySceneLayout {
    sceneCamera: scenery.camera
    canvases: [setup]
    privateLobbySetupGui: setup

    Scenery { id: scenery }
    LobbySetupView { id: setup }
}
