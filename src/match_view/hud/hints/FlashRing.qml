import QtQuick
import Quorin.Ui

// A ring of light that pulses over an element for as long as it is shown.
Item {
    id: ring

    width: 160
    height: 160

    Glow { id: light; tint: Theme.goldLight; anchors { fill: parent; margins: -parent.width * 0.2 } }
    Rectangle {
        id: edge

        radius: width / 2
        color: "transparent"
        border { width: 6; color: Theme.goldLight }
        anchors.fill: parent
    }

    SequentialAnimation {
        running: ring.visible
        loops: Animation.Infinite

        ParallelAnimation {
            NumberAnimation { target: light; property: "opacity"; from: 0.2; to: 0.9; duration: 380; easing.type: Easing.OutQuad }
            NumberAnimation { target: edge; property: "scale"; from: 0.9; to: 1.08; duration: 380; easing.type: Easing.OutQuad }
        }
        ParallelAnimation {
            NumberAnimation { target: light; property: "opacity"; to: 0.2; duration: 380; easing.type: Easing.InQuad }
            NumberAnimation { target: edge; property: "scale"; to: 0.9; duration: 380; easing.type: Easing.InQuad }
        }
    }
}
