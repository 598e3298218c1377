import QtQuick
import Quorin.Core
import Quorin.Economy

MarketSceneLayout {
    sceneCamera: scenery.camera

    Scenery { id: scenery }
}
