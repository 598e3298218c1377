import QtQuick
import Quorin.Collection
import Quorin.Core

CollectionSceneLayout {
    sceneCamera: scenery.camera

    Scenery { id: scenery }
}
