import QtQuick
import Quorin.Core

PrologueSceneLayout {
    sceneCamera: scenery.camera

    Scenery {
        id: scenery

        isAnimated: true
        dim: 0.2

        Archipelago { scenery: scenery; x: 960; y: 500 }
    }
}
