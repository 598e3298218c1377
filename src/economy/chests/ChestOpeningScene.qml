import QtQuick
import Quorin.Core
import Quorin.Economy

ChestOpeningSceneLayout {
    sceneCamera: scenery.camera

    Scenery { id: scenery }
}
