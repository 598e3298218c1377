import QtQuick
import Quorin.Collection
import Quorin.Engine
import Quorin.Ui

// The player's decks, one tile each.
CollectionDeckTiles {
    id: list

    tileDock: column
    tileTemplate: Component {
        CollectionDeckTile {
            id: tile

            width: column.width
            height: Theme.isSmall ? 120 : 100
            nameText: name
            countText: count
            openButton: open
            deleteButton: remove

            Clickable {
                id: open

                objectName: "deckTile"
                anchors.fill: parent

                Panel {
                    anchors.fill: parent
                    edgeTop: open.isHovered ? Theme.choice : Theme.goldLight
                    faceTop: open.isPressed ? Theme.slateDark : Theme.slateLight
                }
            }

            Icon { id: cover; icon: "cards"; size: tile.height * 0.56; tint: Theme.goldLight; x: Theme.gap; anchors.verticalCenter: parent.verticalCenter }

            Label {
                id: name

                anchors { left: cover.right; right: count.left; margins: Theme.gap; verticalCenter: parent.verticalCenter }
                font { family: Theme.titleFont; pixelSize: Theme.headingSize * 0.85; bold: true }
                elide: Text.ElideRight
            }

            Label {
                id: count

                anchors { right: remove.left; rightMargin: Theme.gap; verticalCenter: parent.verticalCenter }
                color: Theme.textMuted
                font.pixelSize: Theme.smallSize
            }

            IconButton {
                id: remove

                objectName: "deleteDeckButton"
                icon: "trash"
                size: tile.height * 0.62
                hue: Theme.rubyDark
                anchors { right: parent.right; rightMargin: Theme.gap; verticalCenter: parent.verticalCenter }
            }
        }
    }

    ScrollPanel {
        anchors.fill: parent

        Column { id: column; width: parent.width; spacing: Theme.gapSmall }
    }
}
