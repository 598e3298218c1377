import QtQuick
import Quorin.Engine
import Quorin.Match
import Quorin.Ui

MulliganElementLayout {
    cardDock: dock
    cardDiscardText: mark

    WorldNode { id: dock }

    Surface {
        id: mark

        visible: false
        sortingOrder: 150
        width: 272; height: 400

        NumberAnimation on opacity { running: mark.visible; from: 0; to: 1; duration: Theme.quickMs }
        // Most slots are never marked: the mark is drawn the first time that it shows, and kept.
        onVisibleChanged: if (visible) look.active = true

        Loader {
            id: look

            active: false
            anchors.fill: parent
            sourceComponent: Item {
                Rectangle { color: Theme.veil; opacity: 0.7; radius: Theme.radius; anchors.fill: parent }

                Repeater {
                    model: [45, -45]

                    Rectangle {
                        required property int modelData

                        x: 46; y: 110; width: 180; height: 26; radius: 13
                        rotation: modelData
                        antialiasing: true
                        color: Theme.danger
                    }
                }

                Panel {
                    y: 268; width: 220; height: 54
                    edgeTop: Theme.danger
                    anchors.horizontalCenter: parent.horizontalCenter

                    Title { key: "MULLIGAN_DISCARD"; font.pixelSize: 30; anchors.centerIn: parent }
                }
            }
        }
    }
}
