import QtQuick
import Quorin.Ui

// Darkens its parent and takes every click meant for what lies below.
Clickable {
    property alias color: shade.color

    clickSound: ""
    anchors.fill: parent

    Rectangle { id: shade; color: Theme.veil; anchors.fill: parent }
    MouseArea { acceptedButtons: Qt.NoButton; anchors.fill: parent; onWheel: wheel => wheel.accepted = true }
}
