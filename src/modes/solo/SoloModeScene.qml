import QtQuick
import Quorin.Core
import Quorin.Modes

SoloModeSceneLayout {
    sceneCamera: scenery.camera

    Scenery { id: scenery }
}
