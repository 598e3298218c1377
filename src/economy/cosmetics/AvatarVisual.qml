import QtQuick
import Quorin.Economy
import Quorin.Engine

// The picture of one item, as large as what holds it. Its animator plays the avatar's first moments when it hatches.
AvatarVisualLayout {
    id: visual

    property alias picture: sprite.name
    // 0 at rest, 1 at the height of its first stretch out of the shell.
    property real birth: 0

    anchors.fill: parent

    Animator {
        Clip {
            name: "Hatch"
            duration: 1.6
            Track { target: visual; property: "birth"; values: [0, 1, 0.35, 0.8, 0]; times: [0, 0.35, 0.7, 1.0, 1.6]; easing: Easing.InOutQuad }
        }
    }

    Sprite {
        name: "chests/flash"
        visible: visual.birth > 0
        opacity: visual.birth * 0.9
        scale: 1 + visual.birth * 0.5
        anchors.fill: parent
    }
    Sprite {
        id: sprite

        scale: 1 + visual.birth * 0.12
        rotation: Math.sin(visual.birth * Math.PI * 2) * 6
        transformOrigin: Item.Bottom
        anchors.fill: parent
    }
}
