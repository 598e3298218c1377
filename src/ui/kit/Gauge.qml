import QtQuick
import Quorin.Ui

// A bar filled from 0 to 1.
Panel {
    id: gauge

    property real value: 0
    property color fillColor: Theme.choice

    implicitWidth: 400
    implicitHeight: 26
    radius: height / 2
    faceTop: Theme.seaDark

    Rectangle {
        readonly property real inset: gauge.edge * 2

        x: inset
        y: inset
        height: gauge.height - inset * 2
        width: Math.max(height, (gauge.width - inset * 2) * Math.min(gauge.value, 1))
        visible: gauge.value > 0
        radius: height / 2
        gradient: Gradient {
            GradientStop { position: 0; color: gauge.fillColor }
            GradientStop { position: 1; color: Qt.darker(gauge.fillColor, 1.7) }
        }
    }
}
