import QtQuick
import Quorin.Ui

// A ring that beats around whatever may be chosen now, so that a choice is seen by its motion, not only its hue.
Item {
    id: ring

    property bool isOffered: false

    visible: isOffered

    Rectangle {
        id: band

        anchors { fill: parent; margins: -10 }
        radius: width / 2
        color: "transparent"
        border { width: 4; color: Theme.choice }

        SequentialAnimation on scale {
            running: ring.visible
            loops: Animation.Infinite

            NumberAnimation { from: 0.96; to: 1.1; duration: 650; easing.type: Easing.OutQuad }
            NumberAnimation { from: 1.1; to: 0.96; duration: 650; easing.type: Easing.InQuad }
        }
        SequentialAnimation on opacity {
            running: ring.visible
            loops: Animation.Infinite

            NumberAnimation { from: 1; to: 0.35; duration: 650 }
            NumberAnimation { from: 0.35; to: 1; duration: 650 }
        }
    }
}
