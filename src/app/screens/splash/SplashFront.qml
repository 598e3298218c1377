import QtQuick
import Quorin.Engine
import Quorin.Ui

// The emblem that is stamped between the doors of the versus splash.
Sprite {
    id: front

    property alias emblem: front.name
    property alias key: caption.key
    readonly property alias animator: animator

    visible: false
    width: 380
    height: 380
    anchors { centerIn: parent; verticalCenterOffset: -70 }

    Animator {
        id: animator

        entry: "Stamp"

        Clip {
            name: "Stamp"
            duration: 0.4
            Track { target: front; property: "scale"; values: [2.2, 1]; easing: Easing.OutBack }
            Track { target: front; property: "opacity"; values: [0, 1]; easing: Easing.OutQuart }
        }
    }

    Panel {
        width: caption.implicitWidth + Theme.gapLarge * 2
        height: caption.implicitHeight + Theme.gapSmall
        anchors { horizontalCenter: parent.horizontalCenter; top: parent.bottom; topMargin: -76 }

        Title { id: caption; anchors.centerIn: parent }
    }
}
