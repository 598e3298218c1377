import QtQuick
import Quorin.Ui

// A soft light around its parent's rounded rectangle, or a shadow when its colour is dark.
Item {
    id: halo

    property color color: Theme.choice
    property real radius: Theme.radius
    property real reach: 12
    property real strength: 0.4
    readonly property int rings: 6

    z: -1
    anchors.fill: parent

    Repeater {
        model: halo.rings

        Rectangle {
            required property int index
            readonly property real spread: halo.reach * (index + 1) / halo.rings

            radius: halo.radius + spread
            color: "transparent"
            opacity: halo.strength * 2 / halo.rings * (1 - index / halo.rings)
            border { color: halo.color; width: spread + 1 }
            anchors { fill: parent; margins: -spread }
        }
    }
}
