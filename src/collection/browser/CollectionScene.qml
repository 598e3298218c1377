import QtQuick
import Quorin.Collection
import Quorin.Ui
CollectionSceneLayout {
    sceneCamera: scenery.camera
    canvases: [collection, blueprint]
    collectionLayout: collection
    blueprintEditionLayout: blueprint

    Scenery { id: scenery }
    CollectionView { id: collection; anchors.fill: parent }
    // The screen state shows one of the two; the blueprint's is set up the first time it opens.
    BlueprintEditionView { id: blueprint; anchors.fill: parent; visible: false }
}
