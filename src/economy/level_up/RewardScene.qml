import QtQuick
import Quorin.Core
import Quorin.Economy

RewardSceneLayout {
    sceneCamera: scenery.camera

    Scenery { id: scenery }
}
