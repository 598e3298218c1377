import QtQuick
import Quorin.Ui

// A box with the chosen option. Its list opens below it, or above when there is no room.
Dropdown {
    id: box

    implicitWidth: 380
    implicitHeight: Theme.controlHeight * 0.88
    overlay: cover

    ButtonFace {
        id: face

        control: box

        Label {
            text: box.options[box.value] ?? ""
            color: face.captionColor
            elide: Text.ElideRight
            verticalAlignment: Text.AlignVCenter
            anchors { fill: parent; leftMargin: Theme.gap * 1.4; rightMargin: box.height }
        }

        Icon {
            icon: box.isOpen ? "up" : "down"
            size: box.height * 0.5
            tint: box.interactable ? Theme.goldLight : Theme.steelLight
            anchors { right: parent.right; rightMargin: Theme.gap; verticalCenter: parent.verticalCenter }
        }
    }

    Veil {
        id: cover

        z: 1000
        visible: box.isOpen
        color: "transparent"
        onOnClick: box.Close()

        Panel {
            readonly property real below: box.screenRect.bottom + Theme.gapSmall

            x: box.screenRect.x
            y: below + height < cover.height ? below : Math.max(0, box.screenRect.top - height - Theme.gapSmall)
            width: box.screenRect.width
            height: Math.min(rows.height, 480) + Theme.gapSmall * 2

            Halo { color: "black"; reach: 24 }
            Hitbox { anchors.fill: parent }

            ScrollPanel {
                anchors { fill: parent; margins: Theme.gapSmall }

                Column {
                    id: rows

                    width: parent.width

                    Repeater {
                        model: box.options

                        MenuRow {
                            required property int index
                            required property string modelData

                            width: rows.width
                            text: modelData
                            isChosen: index === box.value
                            onOnClick: box.Choose(index)
                        }
                    }
                }
            }
        }
    }
}
