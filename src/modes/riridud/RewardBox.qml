import QtQuick
import Quorin.Engine
import Quorin.Modes
import Quorin.Ui

// A box of a finished run. It rocks to be opened; a click opens it.
ArenaRewardLayout {
    id: box

    property string picture
    property alias hitName: hit.objectName

    rewardName: name
    openButton: hit
    width: 140
    height: width + name.height

    Clickable {
        id: hit

        clickSound: "sounds/ui/reward"
        hoverSound: "sounds/ui/hover"
        width: box.width
        height: box.width

        Glow { tint: Theme.goldLight; opacity: hit.isHovered ? 0.7 : 0.25; width: parent.width * 1.4; height: width; anchors.centerIn: parent }
        Sprite {
            id: art

            property real rock: 0

            name: box.picture
            anchors.fill: parent
            transform: Rotation { origin.x: art.width / 2; origin.y: art.height; angle: hit.isHovered ? art.rock : 0 }

            SequentialAnimation on rock {
                running: hit.isHovered
                loops: Animation.Infinite
                NumberAnimation { from: -6; to: 6; duration: 260 }
                NumberAnimation { from: 6; to: -6; duration: 260 }
            }
        }
    }

    Label {
        id: name

        width: box.width
        y: box.width
        horizontalAlignment: Text.AlignHCenter
        wrapMode: Text.Wrap
        font.pixelSize: Theme.smallSize
        color: Theme.goldLight
    }
}
