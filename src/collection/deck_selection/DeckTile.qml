import QtQuick
import Quorin.Collection
import Quorin.Engine
import Quorin.Ui

// A deck to pick: the picture of its strongest card, its name and its average cost.
DeckLayout {
    id: tile

    selectButton: button
    selectionSprite: highlight
    tournamentPickedPanel: signedUp
    incompleteDeckPanel: incomplete
    objectName: "deck:" + deckNameText
    width: Theme.isSmall ? 300 : 270
    height: width * 1.3

    Clickable {
        id: button

        clickSound: "sounds/ui/toggle"
        hoverSound: "sounds/ui/hover"
        scale: isPressed ? 0.97 : 1
        anchors.fill: parent

        Glow { id: highlight; visible: false; anchors { fill: parent; margins: -36 } }

        ButtonFace {
            id: face

            control: button
            edge: 3
            edgeTop: highlight.visible ? Theme.choice : face.isLit ? Theme.choice : Theme.goldLight
            edgeBottom: highlight.visible ? Theme.lake : Theme.goldDark

            Sprite {
                name: tile.deckIllustation
                fillMode: Sprite.Crop
                anchors { fill: parent; margins: face.edge; bottomMargin: caption.height }

                // A deck without cards has no picture of its own.
                Icon { icon: "cards"; size: parent.width * 0.4; tint: Theme.steelDark; visible: tile.deckIllustation === ""; anchors.centerIn: parent }
            }

            Rectangle {
                id: caption

                color: Theme.slateDark
                radius: face.radius - face.edge
                height: parent.height * 0.3
                anchors { left: parent.left; right: parent.right; bottom: parent.bottom; margins: face.edge }

                Title {
                    text: tile.deckNameText
                    font.pixelSize: Theme.headingSize * 0.8
                    fontSizeMode: Text.HorizontalFit
                    horizontalAlignment: Text.AlignHCenter
                    elide: Text.ElideRight
                    anchors { left: parent.left; right: parent.right; top: parent.top; margins: Theme.gapSmall }
                }

                Row {
                    spacing: Theme.gapSmall
                    anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: Theme.gapSmall }

                    Icon { icon: "quorin"; size: Theme.smallSize * 1.3; tint: Theme.choice }
                    Label { text: tile.quorinAverageText; color: Theme.choice; font.pixelSize: Theme.smallSize; anchors.verticalCenter: parent.verticalCenter }
                }
            }
        }
    }

    Panel {
        id: incomplete

        visible: false
        width: parent.width * 0.7
        height: incompleteText.implicitHeight + Theme.gap
        faceTop: Theme.rubyLight
        faceBottom: Theme.rubyDark
        anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: parent.height * 0.3 }

        Label { id: incompleteText; text: tile.incompleteDeckText; font.bold: true; anchors.centerIn: parent }
    }

    Panel {
        id: signedUp

        visible: false
        width: parent.width * 0.8
        height: signedUpText.implicitHeight + Theme.gap
        anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: Theme.gap }

        Label { id: signedUpText; text: tile.tournamentPickedText; font.pixelSize: Theme.smallSize; anchors.centerIn: parent }
    }
}
