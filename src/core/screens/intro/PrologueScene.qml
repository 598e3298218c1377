import QtQuick
import Quorin.Core
import Quorin.Ui

PrologueSceneLayout {
    sceneCamera: scenery.camera

    Scenery {
        id: scenery

        isAnimated: true
        dim: 0.2

        Archipelago { scenery: scenery; x: 960; y: 500 }
    }

    AskSkipTutorialPrompt { anchors { left: parent.left; bottom: parent.bottom; margins: Theme.gapLarge } }
}
