import QtQuick
import Quorin.Core
import Quorin.Modes

ProfileSceneLayout {
    sceneCamera: scenery.camera

    Scenery { id: scenery }
}
