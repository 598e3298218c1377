import QtQuick
import Quorin.Core
import Quorin.Economy

CommunityEventSceneLayout {
    sceneCamera: scenery.camera

    Scenery { id: scenery }
}
