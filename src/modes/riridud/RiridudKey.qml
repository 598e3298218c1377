import QtQuick
import Quorin.Engine
import Quorin.Modes
import Quorin.Ui

// A key that the player drags into the gate. It bobs while it waits and glows under the pointer.
KeyController {
    id: key

    property string picture: "riridud/key"
    property real bob: 0

    width: Theme.isSmall ? 190 : 160
    height: width
    dockTolerance: Theme.isSmall ? 120 : 70

    SequentialAnimation on bob {
        running: key.visible && !key.isDockedInKeyHole
        loops: Animation.Infinite
        NumberAnimation { from: 0; to: 1; duration: 900; easing.type: Easing.InOutSine }
        NumberAnimation { from: 1; to: 0; duration: 900; easing.type: Easing.InOutSine }
    }

    Glow { tint: Theme.goldLight; opacity: key.isHovered && key.interactable ? 0.8 : 0; width: parent.width * 1.6; height: width; anchors.centerIn: parent }
    Sprite {
        name: key.picture
        y: key.isDockedInKeyHole ? 0 : -10 * key.bob
        rotation: key.isDockedInKeyHole ? -90 : -30
        width: parent.width
        height: parent.height

        Behavior on rotation { NumberAnimation { duration: 200 } }
    }
}
