import QtQuick
import Quorin.Engine
import Quorin.Ui

// A round portrait as large as its dock, with the level and experience on its lower rim and the name below it.
AccountLayout {
    id: badge

    profileButton: button
    playerNamePanel: namePlate
    levelPanel: progress
    avatarDock: portrait
    playerName: nameText
    level: levelDisc.label
    point: points
    xpBar: bar
    width: Math.min(parent?.width ?? 0, parent?.height ?? 0) || 112
    height: width
    anchors.centerIn: parent

    Clickable {
        id: button

        readonly property bool isLit: interactable && isHovered

        scale: isPressed ? 0.96 : 1
        anchors.fill: parent

        Glow { visible: button.isLit; anchors { fill: parent; margins: -badge.width * 0.25 } }

        Medallion {
            id: frame

            edgeTop: button.isLit ? Theme.choice : Theme.goldLight
            edgeBottom: button.isLit ? Theme.lake : Theme.goldDark
            anchors.fill: parent
        }

        Item { id: portrait; anchors { fill: parent; margins: frame.edge } }
    }

    Item {
        id: progress

        visible: false
        y: badge.height * 0.7
        width: badge.width
        height: badge.height * 0.34

        Gauge {
            id: bar

            x: badge.width * 0.24
            width: badge.width * 0.72
            height: Math.max(14, badge.height * 0.12)
            anchors.verticalCenter: parent.verticalCenter
        }

        Medallion { id: levelDisc; x: -badge.width * 0.03; y: (parent.height - height) / 2; size: Theme.isSmall ? Math.max(parent.height, Theme.smallSize * 2) : parent.height; hue: Theme.seaLight }

        Label {
            id: points

            font.pixelSize: Theme.smallSize
            anchors { left: bar.right; leftMargin: Theme.gapSmall; verticalCenter: bar.verticalCenter }
        }
    }

    Panel {
        id: namePlate

        y: badge.height * 1.08
        width: Math.max(badge.width, nameText.implicitWidth + Theme.gap * 2)
        height: nameText.height + Theme.gapSmall
        radius: height / 2
        anchors.horizontalCenter: parent.horizontalCenter

        Title {
            id: nameText

            color: Theme.text
            font.pixelSize: Math.max(Theme.smallSize, Math.min(badge.width * 0.17, Theme.headingSize))
            anchors { centerIn: parent; verticalCenterOffset: 2 }
        }
    }
}
