import QtQuick
import Quorin.Collection
import Quorin.Engine
import Quorin.Ui

// Over the collection: the blueprints to start a deck from, or an empty deck.
BlueprintSelectionLayout {
    id: chooser

    blueprintsDock: grid
    createDeckButton: emptyDeck
    backgroundCloseButton: veil
    rightColumnPanel: rightColumn
    scrollbar: scroll
    tileTemplate: Component { BlueprintTileView { width: (grid.width - grid.spacing * (grid.columns - 1)) / grid.columns } }

    Veil { id: veil; objectName: "chooserVeil" }

    DialogFrame {
        id: frame

        objectName: "chooserFrame"
        titleKey: "BLUEPRINT_CHOOSER_TITLE"
        width: Math.min(parent.width - Theme.gapLarge * 2, 1700)
        height: parent.height - (Theme.isSmall ? 170 : 140)
        // Below the top bar's buttons, which stay in reach.
        y: Theme.isSmall ? 150 : 122
        anchors { centerIn: undefined; horizontalCenter: parent.horizontalCenter }

        Item {
            width: frame.width - frame.padding * 2
            height: frame.bodyHeight

            ScrollPanel {
                id: scroll

                width: parent.width - (rightColumn.visible ? rightColumn.width + Theme.gap : 0)
                height: parent.height

                Grid { id: grid; width: parent.width - Theme.gap; columns: Theme.isSmall ? 2 : 3; spacing: Theme.gap }
            }

            Item {
                id: rightColumn

                width: Theme.isSmall ? 420 : 360
                height: parent.height
                anchors.right: parent.right

                Column {
                    width: parent.width
                    spacing: Theme.gap
                    anchors.centerIn: parent

                    Icon { icon: "cards"; size: 120; tint: Theme.goldLight; anchors.horizontalCenter: parent.horizontalCenter }
                    Label {
                        key: "BLUEPRINT_CHOOSER_EMPTY_DECK_TEXT"
                        width: parent.width
                        wrapMode: Text.WordWrap
                        horizontalAlignment: Text.AlignHCenter
                        color: Theme.textMuted
                        font.pixelSize: Theme.smallSize
                    }
                    QuorinButtonDock {
                        id: emptyDeck

                        objectName: "emptyDeckButton"
                        textKeyword: "BLUEPRINT_CHOOSER_EMPTY_DECK"
                        buttonIconSprite: "icons/plus"
                        isPrimary: true
                        width: parent.width
                        height: Theme.controlHeight
                    }
                }
            }
        }
    }
}
