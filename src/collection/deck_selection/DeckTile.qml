import QtQuick
import Quorin.Collection
import Quorin.Engine
import Quorin.Engine as Engine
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

        hoverSound: "sounds/ui/hover"
        scale: isPressed ? 0.97 : 1
        onOnClick: tile.PlaySoundFx("sounds/ui/toggle")
        anchors.fill: parent

        Glow { id: highlight; visible: false; anchors { fill: parent; margins: -36 } }

        // The chosen deck has the cool light of a choice; the deck under the pointer only warms its gold, so
        // that the two are never taken for each other.
        ButtonFace {
            id: face

            objectName: "deckFace"
            control: button
            edge: 3
            edgeTop: highlight.visible ? Theme.choice : face.isLit ? Theme.amberLight : Theme.goldLight
            edgeBottom: highlight.visible ? Theme.lake : face.isLit ? Theme.amberDark : Theme.goldDark

            Sprite {
                name: tile.deckIllustation
                fillMode: Engine.Sprite.Crop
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

    // A pill on the tile: as wide as its words, and never wider than the tile, whose words then shrink to fit.
    component Pill: Panel {
        property alias label: words

        visible: false
        width: Math.min(tile.width - Theme.gap * 2, words.implicitWidth + Theme.gap * 2)
        height: words.implicitHeight + Theme.gap
        anchors.horizontalCenter: parent.horizontalCenter

        Label {
            id: words

            fontSizeMode: Text.HorizontalFit
            horizontalAlignment: Text.AlignHCenter
            verticalAlignment: Text.AlignVCenter
            anchors { fill: parent; leftMargin: Theme.gap; rightMargin: Theme.gap }
        }
    }

    Pill {
        id: incomplete

        label { text: tile.incompleteDeckText; font.bold: true }
        faceTop: Theme.rubyLight
        faceBottom: Theme.rubyDark
        anchors { top: parent.top; topMargin: parent.height * 0.3 }
    }

    Pill {
        id: signedUp

        label { text: tile.tournamentPickedText; font.pixelSize: Theme.smallSize }
        anchors { top: parent.top; topMargin: Theme.gap }
    }
}
