import QtQuick
import Quorin.Ui

// The time of a turn as a vial of light that drains. C++ moves `liquid` down as the time runs out.
Item {
    id: vial

    property color hue: Theme.choice
    readonly property alias liquid: liquid

    width: Theme.isSmall ? 34 : 28
    height: Theme.isSmall ? 260 : 220

    Rectangle {
        anchors.fill: parent
        radius: width / 2
        color: Theme.well
        border { width: 3; color: Theme.goldDark }
    }

    Item {
        clip: true
        anchors { fill: parent; margins: 6 }

        Rectangle {
            id: liquid

            width: parent.width
            height: parent.height
            radius: width / 2
            gradient: Gradient {
                GradientStop { position: 0; color: Qt.lighter(vial.hue, 1.3) }
                GradientStop { position: 1; color: Qt.darker(vial.hue, 1.6) }
            }
        }
    }

    Rectangle {
        anchors.fill: parent
        radius: width / 2
        color: "transparent"
        border { width: 2; color: Theme.goldLight }
        opacity: 0.7
    }
}
