import QtQuick
import Quorin.Ui
import Quorin.Modes

ProfileSceneLayout {
    sceneCamera: scenery.camera
    canvases: [profile]
    profileLayout: profile

    Scenery { id: scenery; dim: 0.25 }

    ProfileView { id: profile; anchors.fill: parent }
}
