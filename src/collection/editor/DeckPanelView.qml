import QtQuick
import Quorin.Collection
import Quorin.Data
import Quorin.Engine
import Quorin.Home
import Quorin.Ui

// The deck being edited: its name, its count and average, its rows, and the preview of the row pointed at.
DeckContentLayout {
    id: panel

    rowTemplate: Component { DeckRowCard { width: rows.width; height: Theme.isSmall ? Theme.targetSize : 56 } }
    cardPreviewDockHeightChecker: panel
    cardsScrollPanel: scroll
    nameTextbox: nameBox

    /// What an empty deck tells the player, where the panel edits a deck; nothing when empty.
    property string emptyDeckHintKey: ""
    deckInfoPanel: info
    deckToolsPanel: tools
    statPanel: stats
    toolsButton: toolsButton
    clearButton: clearButton
    deleteButton: deleteButton

    Panel { anchors.fill: parent; opacity: 0.92 }

    Column {
        id: head

        x: Theme.gap
        y: Theme.gap
        width: parent.width - Theme.gap * 2
        spacing: Theme.gapSmall

        Row {
            id: info

            // A finger's place around the tools button.
            spacing: Theme.isSmall ? Theme.gap : Theme.gapSmall

            TextBox {
                id: nameBox

                objectName: "deckNameBox"
                icon: "edit"
                showsCount: true
                width: head.width - toolsButton.width - info.spacing
                height: toolsButton.height
            }

            IconButton { id: toolsButton; objectName: "deckToolsButton"; icon: "cog"; size: Theme.controlHeight * (Theme.isSmall ? 1 : 0.9) }
        }

        StatPanelLayout {
            id: stats

            cardCountText: countText
            quorinAverageText: averageText
            width: parent.width
            // Room for the average's figures at a phone's size.
            height: Theme.controlHeight * (Theme.isSmall ? 0.9 : 0.7)

            Row {
                spacing: Theme.gapSmall
                anchors.verticalCenter: parent.verticalCenter

                Icon { icon: "cards"; size: stats.height * 0.7; tint: Theme.goldLight; anchors.verticalCenter: parent.verticalCenter }
                Label { id: countText; objectName: "deckCount"; font { pixelSize: Theme.textSize; bold: true } anchors.verticalCenter: parent.verticalCenter }
            }

            Row {
                visible: info.visible
                spacing: Theme.gapSmall
                anchors { right: parent.right; verticalCenter: parent.verticalCenter }

                Label { key: "DECK_QUORIN_AVERAGE"; color: Theme.textMuted; font.pixelSize: Theme.smallSize; anchors.verticalCenter: parent.verticalCenter }
                StatGem { gem: "quorin"; width: stats.height; label.text: averageText.text; anchors.verticalCenter: parent.verticalCenter }
                Label { id: averageText; visible: false }
            }
        }
    }

    ScrollPanel {
        id: scroll

        x: Theme.gapSmall
        y: head.y + head.height + Theme.gapSmall
        width: parent.width - Theme.gapSmall * 2
        height: parent.height - y - Theme.gapSmall

        Column { id: rows; width: parent.width; spacing: 4 }
    }

    Label {
        objectName: "emptyDeckHint"
        key: panel.emptyDeckHintKey
        visible: key !== "" && rows.visibleChildren.length === 0
        color: Theme.textMuted
        wrapMode: Text.WordWrap
        horizontalAlignment: Text.AlignHCenter
        anchors { left: scroll.left; right: scroll.right; top: scroll.top; margins: Theme.gapLarge }
    }

    Panel {
        id: tools

        objectName: "deckTools"
        visible: false
        z: 2
        width: Theme.isSmall ? 420 : 360
        height: toolColumn.height + Theme.gap * 2
        anchors { right: parent.right; rightMargin: Theme.gap; top: head.top; topMargin: Theme.controlHeight }

        Column {
            id: toolColumn

            x: Theme.gap
            y: Theme.gap
            width: parent.width - Theme.gap * 2
            spacing: Theme.gapSmall

            QuorinButtonDock { id: clearButton; objectName: "clearDeckButton"; textKeyword: "DECK_CLEAR_BUTTON"; buttonIconSprite: "icons/broom"; width: parent.width; height: Theme.controlHeight }
            QuorinButtonDock { id: deleteButton; objectName: "deleteEditedDeckButton"; textKeyword: "DECK_DELETE_BUTTON"; buttonIconSprite: "icons/trash"; isDanger: true; width: parent.width; height: Theme.controlHeight }
        }
    }

    ArrowHint { tutorialKeyword: TutorialHint.DECK_EDITION_TUTORIAL_REMOVE_ANY_CARD_FROM_DECK; elementToHighlight: scroll; arrowAnchor: TutorialHint.MID_LEFT; textKeyword: "TUTORIAL_REMOVE_A_CARD" }
}
