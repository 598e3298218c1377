import QtQuick
import Quorin.Ui

// Darkens everything but the element that a tutorial hint points at, which it leaves lit and, unless the hint only
// shows it, clickable.
Clickable {
    id: backdrop

    property color color: Theme.veil
    // In this item's units; empty when nothing is lifted.
    property rect hole: Qt.rect(0, 0, 0, 0)
    property bool isHoleClickable: true
    readonly property bool hasHole: hole.width > 0 && hole.height > 0
    readonly property real margin: 6

    clickSound: ""
    anchors.fill: parent
    containmentMask: QtObject {
        function contains(point: point): bool {
            return !backdrop.hasHole || !backdrop.isHoleClickable || point.x < backdrop.hole.x - backdrop.margin
                    || point.x > backdrop.hole.x + backdrop.hole.width + backdrop.margin
                    || point.y < backdrop.hole.y - backdrop.margin
                    || point.y > backdrop.hole.y + backdrop.hole.height + backdrop.margin
        }
    }

    Item {
        id: lit

        x: backdrop.hasHole ? backdrop.hole.x - backdrop.margin : backdrop.width / 2
        y: backdrop.hasHole ? backdrop.hole.y - backdrop.margin : backdrop.height / 2
        width: backdrop.hasHole ? backdrop.hole.width + backdrop.margin * 2 : 0
        height: backdrop.hasHole ? backdrop.hole.height + backdrop.margin * 2 : 0
    }

    Rectangle { color: backdrop.color; x: 0; y: 0; width: parent.width; height: lit.y }
    Rectangle { color: backdrop.color; x: 0; y: lit.y + lit.height; width: parent.width; height: parent.height - y }
    Rectangle { color: backdrop.color; x: 0; y: lit.y; width: lit.x; height: lit.height }
    Rectangle { color: backdrop.color; x: lit.x + lit.width; y: lit.y; width: parent.width - x; height: lit.height }
    Rectangle {
        visible: backdrop.hasHole
        color: "transparent"
        border { color: Theme.amberLight; width: 3 }
        radius: Theme.radius
        anchors { fill: lit; margins: -3 }
    }

    MouseArea {
        acceptedButtons: Qt.NoButton
        anchors.fill: parent
        containmentMask: backdrop.containmentMask
        onWheel: wheel => wheel.accepted = true
    }
}
