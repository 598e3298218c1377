import QtQuick
import Quorin.Data
import Quorin.Economy
import Quorin.Engine
import Quorin.MatchView
import Quorin.Modes
import Quorin.Ui

// One player's panel: portrait, name, lands and quorin, the cards in deck and in hand, and the time bank.
// The local player's is edged in the lake's blue and the opponent's in the rival's violet, and each carries its
// side's mark, so that the two are told apart by more than hue.
GameInfoGuiLayout {
    id: panel

    property bool isLocal: true
    readonly property color sideLight: isLocal ? Theme.lake : Theme.rivalLight
    readonly property color sideDark: isLocal ? Theme.seaLight : Theme.rivalDark
    readonly property alias cardBackDock: deckDock
    readonly property alias medalDock: medalDock
    readonly property alias medal: medal

    quorinPanel: quorin
    deckHandInfoPanel: counts
    timeBankPanel: timeBank
    quorinGainText: gain
    terrainTexts: [prairieCount, forestCount, lakeCount, mountainCount, desertCount]
    width: Theme.isSmall ? 660 : 540
    height: Theme.isSmall ? 176 : 148

    component LandCount: LandCountLayout {
        id: counter

        property string icon
        property color hue

        width: Theme.isSmall ? 72 : 58
        height: parent.height

        Tooltipable { message: "INGAME_LANDS_" + counter.icon.toUpperCase() }

        Icon {
            icon: counter.icon
            size: counter.height * 0.85
            tint: counter.isColored ? counter.hue : Theme.steelLight
            anchors.verticalCenter: parent.verticalCenter
        }
        Label {
            x: counter.height * 0.9
            text: counter.landCountText
            font { pixelSize: Theme.smallSize; bold: true }
            anchors.verticalCenter: parent.verticalCenter
        }
    }

    Panel {
        anchors.fill: parent
        edgeTop: panel.isLocal ? Theme.goldLight : Theme.rivalLight
        edgeBottom: panel.isLocal ? Theme.goldDark : Theme.rivalDark
        edge: 3
    }

    // Who is who: the side's colour band and a word, "You" or "Rival".
    Rectangle {
        x: 3; width: 12; height: parent.height - 6; y: 3
        radius: 6
        gradient: Gradient {
            GradientStop { position: 0; color: panel.sideLight }
            GradientStop { position: 1; color: panel.sideDark }
        }
    }

    Medallion {
        id: portrait

        size: panel.height - 26
        hue: panel.sideDark
        edgeTop: panel.sideLight
        edgeBottom: panel.sideDark
        anchors { left: parent.left; leftMargin: 26; verticalCenter: parent.verticalCenter }

        Item {
            anchors { fill: parent; margins: parent.edge + 4 }

            PickedItemVisual { cosmeticItemType: Enums.CosmeticItemType.AVATAR; account: panel.account; anchors.fill: parent }
        }
    }

    Column {
        spacing: 4
        anchors { left: portrait.right; leftMargin: Theme.gap; right: quorin.left; rightMargin: Theme.gapSmall; verticalCenter: parent.verticalCenter }

        Item {
            width: parent.width
            height: name.height

            Title {
                id: name

                text: panel.playerName
                font.pixelSize: Theme.headingSize
                // A long name gives up some of its size before it gives up letters.
                fontSizeMode: Text.HorizontalFit
                minimumPixelSize: Math.round(Theme.headingSize * 0.72)
                elide: Text.ElideRight
                width: parent.width - side.implicitWidth - Theme.gapSmall
            }
            // Right after the letters, which an elided name leaves short of its box.
            Label {
                id: side

                x: Math.min(name.width, name.contentWidth) + Theme.gapSmall
                key: panel.isLocal ? "INGAME_SIDE_YOU" : "INGAME_SIDE_RIVAL"
                color: panel.sideLight
                font { pixelSize: Theme.smallSize; bold: true; capitalization: Font.AllUppercase }
                anchors.baseline: name.baseline
            }
        }

        Row {
            height: Theme.isSmall ? 34 : 28

            LandCount { id: prairieCount; currency: "human"; icon: "prairie"; hue: Theme.prairie }
            LandCount { id: forestCount; currency: "green"; icon: "forest"; hue: Theme.forest }
            LandCount { id: lakeCount; currency: "blue"; icon: "lake"; hue: Theme.lake }
            LandCount { id: mountainCount; currency: "red"; icon: "mountain"; hue: Theme.mountain }
            LandCount { id: desertCount; currency: "yellow"; icon: "desert"; hue: Theme.desert }
        }

        Row {
            spacing: Theme.gap
            height: Theme.isSmall ? 34 : 28

            Row {
                id: counts

                spacing: Theme.gapSmall
                height: parent.height

                Row {
                    spacing: Theme.gapSmall
                    height: parent.height

                    Tooltipable { message: "INGAME_DECK_COUNT" }
                    Icon { icon: "cards"; size: parent.height; tint: Theme.textMuted }
                    Label { text: panel.deckSizeText; font.pixelSize: Theme.smallSize; anchors.verticalCenter: parent.verticalCenter }
                }
                Row {
                    spacing: Theme.gapSmall
                    height: parent.height

                    Tooltipable { message: "INGAME_HAND_COUNT" }
                    Icon { icon: "book"; size: parent.height; tint: Theme.textMuted }
                    Label { text: panel.handSizeText; font.pixelSize: Theme.smallSize; anchors.verticalCenter: parent.verticalCenter }
                }
            }

            Row {
                id: timeBank

                spacing: 4
                height: parent.height
                transformOrigin: Item.Center

                Tooltipable { message: "INGAME_TIME_BANK" }
                Icon { icon: "hourglass"; size: parent.height; tint: Theme.amberLight }
                Label { text: panel.timeBankText; font.pixelSize: Theme.smallSize; font.bold: true; anchors.verticalCenter: parent.verticalCenter }
            }
        }
    }

    Medallion {
        id: quorin

        size: Theme.isSmall ? 96 : 82
        hue: Theme.lake
        text: panel.quorinCountText
        anchors { right: parent.right; rightMargin: Theme.gap; verticalCenter: parent.verticalCenter }

        Tooltipable { message: "INGAME_QUORIN" }

        Label {
            id: gain

            color: Theme.choice
            font { pixelSize: Theme.headingSize; bold: true }
            anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.top }
        }
    }

    // Resting the pointer on the panel shows the counts when the option does not keep them.
    HoverHandler {
        onHoveredChanged: hovered ? panel.OnDeckHandReactiveZoneEnter() : panel.OnDeckHandReactiveZoneExit()
    }

    // On the small screen the hand reaches the local panel, so that pile stands above it.
    Item {
        id: deckDock

        readonly property bool isAbove: Theme.isSmall && panel.isLocal

        width: 1
        height: 1
        x: isAbove ? panel.width - 60 : panel.width + (Theme.isSmall ? 70 : 60)
        y: isAbove ? -90 : panel.height / 2
    }

    Item {
        id: medalDock

        visible: false
        scale: 0.5
        anchors { horizontalCenter: portrait.horizontalCenter; verticalCenter: portrait.bottom }

        RankMedal { id: medal; anchors.centerIn: parent }
    }
}
