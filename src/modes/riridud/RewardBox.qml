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
    // On a small screen the name is written larger, and the box's picture gives it room.
    readonly property real pictureSize: Theme.isSmall ? 120 : width

    width: Theme.isSmall ? 180 : 140
    height: pictureSize + name.height

    Clickable {
        id: hit

        clickSound: "sounds/ui/reward"
        hoverSound: "sounds/ui/hover"
        width: box.pictureSize
        height: box.pictureSize
        anchors.horizontalCenter: parent.horizontalCenter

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
        y: box.pictureSize
        horizontalAlignment: Text.AlignHCenter
        wrapMode: Text.WordWrap
        font.pixelSize: Theme.smallSize
        color: Theme.goldLight
    }
}
