import QtQuick
import Quorin.Collection
import Quorin.Core

DeckSelectionSceneLayout {
    sceneCamera: scenery.camera

    Scenery { id: scenery }
}
