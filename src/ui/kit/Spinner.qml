import QtQuick
import Quorin.Engine
import Quorin.Ui

// The emblem inside a turning ring, for any wait.
Item {
    id: spinner

    property real size: 120

    implicitWidth: size
    implicitHeight: size

    Sprite { name: "ui/emblem"; anchors { fill: parent; margins: spinner.width * 0.1 } }

    Sprite {
        name: "ui/ring"
        anchors.fill: parent

        RotateGeneric { rotationSpeed: -200 }
    }
}
