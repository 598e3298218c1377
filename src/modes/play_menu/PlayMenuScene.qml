import QtQuick
import Quorin.Core
import Quorin.Modes

PlayMenuSceneLayout {
    sceneCamera: scenery.camera

    Scenery { id: scenery }
}
