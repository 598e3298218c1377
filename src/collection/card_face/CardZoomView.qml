import QtQuick
import Quorin.Collection
import Quorin.Ui

CardZoomLayout {
    anchors.fill: parent
    visible: false
    cardDock: dock
    closeButton: veil

    Clickable { id: veil; anchors.fill: parent; Rectangle { anchors.fill: parent; color: Theme.veil } }
    Item { id: dock; anchors.centerIn: parent; width: 272; height: 400; scale: parent.height * 0.7 / height }
}
