import QtQuick
import Quorin.Economy
import Quorin.Ui

MarketSceneLayout {
    sceneCamera: scenery.camera
    canvases: [market]
    marketLayout: market

    Scenery { id: scenery; dim: 0.25 }

    MarketView { id: market; anchors.fill: parent }
}
