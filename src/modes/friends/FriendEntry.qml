import QtQuick
import Quorin.Engine
import Quorin.Modes
import Quorin.Ui

// One line of the friend list: the friend's picture, name and presence. A click opens its menu.
FriendItemLayout {
    id: entry

    friendItemButton: button
    friendNameText: name
    friendStatusText: status
    friendLevelPanel: levelPanel
    friendLevelText: level
    avatarImage: avatar
    notificationImage: badge
    availableColor: Theme.success
    unavailableColor: Theme.amberLight
    offlineColor: Theme.steelLight
    width: parent ? parent.width : 500
    height: Theme.controlHeight * 1.5

    Clickable {
        id: button

        objectName: "friendEntry"
        anchors.fill: parent

        ButtonFace { control: button }
    }

    Well {
        id: frame

        x: Theme.gap
        width: entry.height - Theme.gap * 1.4
        height: width
        anchors.verticalCenter: parent.verticalCenter

        Sprite { id: avatar; name: entry.avatarSprite || "ui/wayfarer"; anchors { fill: parent; margins: 3 } }
    }

    Column {
        x: frame.x + frame.width + Theme.gap
        width: entry.width - x - levelPanel.width - Theme.gap * 2
        anchors.verticalCenter: parent.verticalCenter

        Label {
            id: name

            width: parent.width
            elide: Text.ElideRight
            font { pixelSize: Theme.textSize; bold: true }
        }
        Label {
            id: status

            width: parent.width
            elide: Text.ElideRight
            color: entry.statusColor
            font.pixelSize: Theme.smallSize
        }
    }

    Medallion {
        id: levelPanel

        size: entry.height * 0.55
        hue: Theme.slateLight
        anchors { right: parent.right; rightMargin: Theme.gap; verticalCenter: parent.verticalCenter }

        Label {
            id: level

            font { pixelSize: Theme.smallSize; bold: true }
            anchors.centerIn: parent
        }
    }

    Medallion {
        id: badge

        visible: false
        size: Theme.isSmall ? 38 : 26
        hue: Theme.rubyLight
        text: "!"
        // Inside the entry's corner: the list clips what reaches past its entries.
        anchors { right: parent.right; top: parent.top; margins: Theme.edge * 2 }
    }
}
