import QtQuick
import Quorin.Engine
import Quorin.Modes
import Quorin.Ui

// One player's half of the versus splash.
Rectangle {
    id: door

    // -1 for the left half, 1 for the right.
    property int side
    property real away
    property color hue
    property color deep
    readonly property alias badge: badge
    readonly property alias medalDock: medalDock
    readonly property alias medal: medal

    x: (side + 1) / 2 * width + side * away * (width + 10)
    width: parent.width / 2
    height: parent.height
    clip: true
    gradient: Gradient {
        GradientStop { position: 0; color: Theme.seaDark }
        GradientStop { position: 0.45; color: Qt.darker(door.deep, 1.3) }
        GradientStop { position: 1; color: Theme.seaDark }
    }

    Sprite {
        id: rays

        name: "splash/rays"
        tint: door.hue
        detail: 0.5
        width: 1200
        height: 1200
        anchors { centerIn: parent; verticalCenterOffset: -70 }

        RotationAnimation on rotation { from: 0; to: 360 * door.side; duration: 90000; loops: Animation.Infinite; running: door.visible }
    }

    Sprite {
        name: "scenery/shore"
        x: door.side < 0 ? -120 : door.width + 120
        width: 700
        height: 482
        anchors.bottom: parent.bottom
        transform: Scale { xScale: -door.side }
    }

    Glow { tint: door.hue; opacity: 0.6; width: 700; height: 700; anchors.centerIn: rays }

    Item { width: 300; height: 300; anchors.centerIn: rays; AccountBadge { id: badge } }

    Item {
        id: medalDock

        visible: false
        anchors { centerIn: rays; verticalCenterOffset: 335 }

        RankMedal { id: medal; anchors.centerIn: parent }
    }

    Rectangle {
        x: door.side < 0 ? door.width - width : 0
        width: 3
        height: door.height
        gradient: Gradient {
            GradientStop { position: 0; color: Theme.goldDark }
            GradientStop { position: 0.45; color: Theme.goldLight }
            GradientStop { position: 1; color: Theme.goldDark }
        }
    }
}
