import QtQuick
import Quorin.Collection
import Quorin.Engine
import Quorin.Ui

// The craft panel: the card picked in the grid, the dust, and what crafting or disenchanting it costs or gives.
CraftCommonLayout {
    id: frame

    selectedCardDock: cardDock
    cardBackDock: cardBack
    craftCardAnimator: craftGlow
    disenchantCardAnimator: disenchantGlow
    craftCardPanel: buttons
    playerDustCountText: dust

    component Glow: Rectangle {
        id: glow

        property color hue

        anchors.fill: cardDock
        radius: 18
        color: "transparent"
        border { width: 6; color: glow.hue }
        visible: false

        Animator {
            entry: "Play"
            Clip {
                name: "Play"
                duration: 1.5
                Track { target: glow; property: "opacity"; values: [0, 1, 0.4, 1, 0] }
                Track { target: glow; property: "scale"; values: [1.2, 1, 1.05, 1, 0.9] }
            }
        }
    }

    Panel { anchors.fill: parent; opacity: 0.96 }

    Title {
        id: heading

        key: "CRAFT_PANEL_TITLE"
        y: Theme.gap
        width: parent.width
        horizontalAlignment: Text.AlignHCenter
        font.pixelSize: Theme.headingSize
    }

    Row {
        id: dustRow

        spacing: Theme.gapSmall
        y: heading.y + heading.height + Theme.gapSmall
        anchors.horizontalCenter: parent.horizontalCenter

        Icon { icon: "sparkles"; size: Theme.textSize * 1.4; tint: Theme.choice; anchors.verticalCenter: parent.verticalCenter }
        Label { id: dust; objectName: "dustCount"; font { pixelSize: Theme.textSize * 1.1; bold: true } anchors.verticalCenter: parent.verticalCenter }
    }

    Item {
        id: stage

        // While no card is picked, the hint below the slot takes the room it needs from the slot: drawn at its own
        // size rather than with the slot's scale, it reads as the other small texts of the panel do.
        readonly property real hintRoom: pickHint.visible ? pickHint.height + Theme.gapSmall : 0

        y: dustRow.y + dustRow.height + Theme.gap
        width: parent.width
        height: parent.height - y - buttons.height - Theme.gap

        Item {
            id: cardDock

            width: 272
            height: 440
            scale: Math.min(1, (stage.height - stage.hintRoom) / height, (stage.width - Theme.gap * 2) / width)
            anchors { centerIn: parent; verticalCenterOffset: -stage.hintRoom / 2 }

            // The player's card back, face down where the card will lie; the last 40 of the slot are the count's.
            Item { id: cardBack; objectName: "craftCardBack"; width: parent.width; height: parent.height - 40 }
        }

        Label {
            id: pickHint

            objectName: "craftPickHint"
            key: "CRAFT_PICK_A_CARD"
            visible: cardBack.visible
            x: Theme.gap
            // Just below the drawn slot, whose panel leaves the last 40 of its height empty.
            y: (stage.height - stage.hintRoom + cardDock.height * cardDock.scale) / 2 - 40 * cardDock.scale + Theme.gapSmall
            width: stage.width - Theme.gap * 2
            wrapMode: Text.WordWrap
            horizontalAlignment: Text.AlignHCenter
            color: Theme.textMuted
            font.pixelSize: Theme.smallSize
        }

        Glow { id: craftGlow; hue: Theme.choice; scale: cardDock.scale }
        Glow { id: disenchantGlow; hue: Theme.amberLight; scale: cardDock.scale }
    }

    CraftCardLayout {
        id: buttons

        disenchantCardButton: disenchantButton
        craftCardButton: craftButton
        doneButton: doneButton
        disenchantAllCardInExcessButton: disenchantAllButton
        disenchantPanel: disenchantRow
        donePanel: doneRow
        disenchantCardTooltip: disenchantTooltip
        disenchantCardDustValueText: disenchantPrice.label
        craftCardDustValueText: craftPrice.label
        x: Theme.gap
        y: parent.height - height - Theme.gap
        width: parent.width - Theme.gap * 2
        height: column.height

        component Price: Row {
            property alias label: value

            spacing: 4
            Icon { icon: "sparkles"; size: Theme.smallSize * 1.2; tint: Theme.choice; anchors.verticalCenter: parent.verticalCenter }
            Label { id: value; font { pixelSize: Theme.smallSize; bold: true } anchors.verticalCenter: parent.verticalCenter }
        }

        Column {
            id: column

            width: parent.width
            // A finger's place between the buttons on a small screen.
            spacing: Theme.isSmall ? Theme.gap : Theme.gapSmall

            Row {
                spacing: Theme.gapSmall

                Item {
                    id: disenchantRow

                    width: (column.width - Theme.gapSmall) / 2
                    height: Theme.controlHeight + Theme.smallSize * 1.6

                    QuorinButtonDock { id: disenchantButton; objectName: "disenchantButton"; textKeyword: "CRAFT_DISENCHANT_BUTTON"; width: parent.width; height: Theme.controlHeight }
                    Price { id: disenchantPrice; label.objectName: "disenchantValue"; y: Theme.controlHeight + 2; anchors.horizontalCenter: parent.horizontalCenter }
                    Tooltipable { id: disenchantTooltip; enabled: false }
                }

                // Alone in its row where a screen offers no disenchanting, it takes the whole row.
                Item {
                    width: disenchantRow.visible ? (column.width - Theme.gapSmall) / 2 : column.width
                    height: Theme.controlHeight + Theme.smallSize * 1.6

                    QuorinButtonDock { id: craftButton; objectName: "craftButton"; textKeyword: "CRAFT_CRAFT_BUTTON"; isPrimary: true; width: parent.width; height: Theme.controlHeight }
                    Price { id: craftPrice; label.objectName: "craftValue"; y: Theme.controlHeight + 2; anchors.horizontalCenter: parent.horizontalCenter }
                }
            }

            QuorinButtonDock {
                id: disenchantAllButton

                objectName: "disenchantAllButton"
                isRawText: true
                width: parent.width
                height: Theme.controlHeight
            }

            Item {
                id: doneRow

                visible: false
                width: parent.width
                height: Theme.controlHeight

                QuorinButtonDock { id: doneButton; objectName: "craftDoneButton"; textKeyword: "CRAFT_DONE_BUTTON"; anchors.fill: parent }
            }
        }
    }
}
