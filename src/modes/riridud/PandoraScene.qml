import QtQuick
import Quorin.Core
import Quorin.Modes

PandoraSceneLayout {
    sceneCamera: scenery.camera

    Scenery { id: scenery }
}
