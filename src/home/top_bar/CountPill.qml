import QtQuick
import Quorin.Ui

// A small number on a button, centred on its parent.
Panel {
    readonly property alias label: number
    property color hue: Theme.lake

    width: Math.max(height, number.implicitWidth + height * 0.5)
    height: Theme.isSmall ? Theme.smallSize / 0.6 : 28
    radius: height / 2
    faceTop: Qt.darker(hue, 1.5)
    faceBottom: Qt.darker(hue, 2.6)
    anchors.centerIn: parent

    Label { id: number; text: "0"; font { pixelSize: parent.height * 0.6; bold: true } anchors.centerIn: parent }
}
