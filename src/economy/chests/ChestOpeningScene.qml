import QtQuick
import Quorin.Ui
import Quorin.Economy

ChestOpeningSceneLayout {
    sceneCamera: scenery.camera
    canvases: [chests]
    chestOpeningLayout: chests

    Scenery { id: scenery; dim: 0.35 }

    ChestOpeningView { id: chests; anchors.fill: parent }
}
