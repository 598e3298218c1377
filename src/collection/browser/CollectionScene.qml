import QtQuick
import Quorin.Collection
import Quorin.Core

CollectionSceneLayout {
    sceneCamera: scenery.camera
    canvases: [collection, blueprint]
    collectionLayout: collection
    blueprintEditionLayout: blueprint

    Scenery { id: scenery }
    CollectionView { id: collection; anchors.fill: parent }
    BlueprintEditionView { id: blueprint; anchors.fill: parent }
}
