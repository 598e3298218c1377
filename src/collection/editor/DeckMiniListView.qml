import QtQuick
import Quorin.Collection
import Quorin.Engine
import Quorin.Engine as Engine
import Quorin.Home
import Quorin.Ui

// The player's decks, one tile each: the picture of its strongest card behind its name and average cost.
DeckMiniListLayout {
    id: list

    decksScrollPanel: column
    deckMiniLayoutTemplate: Component {
        DeckMiniLayout {
            id: tile

            width: column.width
            height: Theme.isSmall ? 150 : 100
            objectName: "deckTile:" + deckNameText
            deckButton: open
            editButton: edit
            deleteButton: remove
            mainInfoPanel: info
            hoverPanel: hover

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

            TutorialElementDeck { tutorialKeyword: TutorialHint.DECK_EDITION_TUTORIAL_HIT_PLAYER_DECK; hintType: TutorialHint.TEXT_ARROW; elementToHighlight: open; arrowAnchor: TutorialHint.MID_LEFT; textKeyword: "TUTORIAL_HIT_PLAYER_DECK" }

            Item {
                id: info

                anchors.fill: parent

                // The picture of the deck's strongest card; a deck without cards has the icon of one.
                Rectangle {
                    id: cover

                    color: Theme.well
                    border { color: Theme.goldDark; width: Theme.edge }
                    radius: Theme.radius * 0.5
                    clip: true
                    x: Theme.gapSmall * 1.5
                    width: tile.height * 0.76
                    height: width
                    anchors.verticalCenter: parent.verticalCenter

                    Sprite { name: tile.deckIllustation; fillMode: Engine.Sprite.Crop; visible: name !== ""; anchors { fill: parent; margins: Theme.edge } }
                    Icon { icon: "cards"; size: parent.width * 0.62; tint: Theme.goldLight; visible: tile.deckIllustation === ""; anchors.centerIn: parent }
                }

                // A long name takes a second line before it loses its end.
                Label {
                    id: name

                    text: tile.deckNameText
                    height: tile.height * 0.64
                    anchors { left: cover.right; right: buttons.left; margins: Theme.gap; top: parent.top; topMargin: tile.height * 0.03 }
                    font { family: Theme.titleFont; pixelSize: Theme.headingSize * 0.85; bold: true }
                    fontSizeMode: Text.Fit
                    minimumPixelSize: Theme.smallSize
                    wrapMode: Text.WordWrap
                    maximumLineCount: 2
                    verticalAlignment: Text.AlignVCenter
                    elide: Text.ElideRight
                }

                Row {
                    spacing: Theme.gapSmall
                    anchors { left: name.left; top: name.bottom }

                    Icon { icon: "quorin"; size: Theme.smallSize * 1.3; tint: Theme.choice }
                    Label { text: tile.quorinAverageText; color: Theme.choice; font.pixelSize: Theme.smallSize; anchors.verticalCenter: parent.verticalCenter }
                }

                Row {
                    id: buttons

                    // On a small screen they stand far enough apart to leave each the place of a finger.
                    readonly property real size: tile.height * (Theme.isSmall ? 0.6 : 0.58)

                    spacing: Theme.isSmall ? Theme.targetSize - size : Theme.gapSmall
                    anchors { right: parent.right; rightMargin: Theme.gap; verticalCenter: parent.verticalCenter }

                    IconButton { id: edit; objectName: "editDeckButton"; icon: "edit"; size: buttons.size }
                    IconButton { id: remove; objectName: "deleteDeckButton"; icon: "trash"; size: buttons.size; hue: Theme.rubyDark }
                }
            }

            // Nothing is shown on hover: the tile's own edge lights up instead.
            Item { id: hover; visible: false; anchors.fill: parent }
        }
    }

    ScrollPanel {
        anchors.fill: parent

        // Far enough apart on a small screen for each tile's buttons to have a finger's place.
        Column { id: column; width: parent.width; spacing: Theme.isSmall ? Theme.gap * 1.5 : Theme.gapSmall }
    }
}
