import QtQuick
import Quorin.Ui
import Quorin.Modes

LobbySceneLayout {
    sceneCamera: scenery.camera
    canvases: [setup]
    privateLobbySetupGui: setup

    Scenery { id: scenery }
    LobbySetupView { id: setup }
}
