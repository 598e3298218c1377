import QtQuick
import Quorin.Collection
import Quorin.Data
import Quorin.Engine
import Quorin.Home
import Quorin.Ui

// The tabs and filters over the scrolling grid of cards.
CardCollectionLayout {
    id: grid

    readonly property real barHeight: Theme.controlHeight
    // On a small screen the filters stand a gap apart, the place that a finger needs for each.
    readonly property real filterSpacing: Theme.isSmall ? Theme.gap : Theme.gapSmall

    marketShortcutPanel: shortcut
    noSearchResultPanel: noResult
    noFilteredCardInCollectionText: shortcutText
    searchField: search
    goldCardFilterToggle: gold
    quorinSearchToggles: [cost0, cost1, cost2, cost3, cost4, cost5, cost6, cost7]
    colorFilterButtons: [
        CardColorButton { first: "human"; second: tabHuman },
        CardColorButton { first: "green"; second: tabGreen },
        CardColorButton { first: "blue"; second: tabBlue },
        CardColorButton { first: "red"; second: tabRed },
        CardColorButton { first: "yellow"; second: tabYellow }
    ]
    cardScrollPanel: scroll
    goToShopButton: shopButton
    selectedCardColor: "human"
    cellWidth: 296
    cellHeight: 452
    topMargin: Theme.gapLarge

    component Tab: IconToggle { size: grid.barHeight; clickSound: "sounds/ui/toggle" }
    component Cost: IconToggle {
        property int bucket

        objectName: "cost" + bucket
        size: grid.barHeight * (Theme.isSmall ? 1 : 0.78)
        text: bucket < 7 ? String(bucket) : "7+"
        hue: Theme.lake
    }

    Panel { anchors.fill: parent; opacity: 0.92 }

    Row {
        id: tabs

        x: Theme.gap
        y: Theme.gap
        spacing: grid.filterSpacing

        Tab { id: tabHuman; objectName: "tabHuman"; icon: "prairie"; hue: Theme.prairie }
        Tab { id: tabGreen; objectName: "tabGreen"; icon: "forest"; hue: Theme.forest }
        Tab { id: tabBlue; objectName: "tabBlue"; icon: "lake"; hue: Theme.lake }
        Tab { id: tabRed; objectName: "tabRed"; icon: "mountain"; hue: Theme.mountain }
        Tab { id: tabYellow; objectName: "tabYellow"; icon: "desert"; hue: Theme.desert }
        Item { width: Theme.gap; height: 1 }
        IconToggle { id: gold; objectName: "goldToggle"; icon: "star"; hue: Theme.gold; size: grid.barHeight }
    }

    TextBox {
        id: search

        objectName: "searchField"
        icon: "search"
        placeholder: Loc.tr("COLLECTION_SEARCH_PLACEHOLDER")
        allowsSeparator: false
        x: tabs.x + tabs.width + Theme.gap
        y: Theme.gap
        width: parent.width - x - Theme.gap
        height: grid.barHeight
    }

    Row {
        id: costs

        x: Theme.gap
        y: tabs.y + tabs.height + grid.filterSpacing
        spacing: grid.filterSpacing

        Icon { icon: "quorin"; size: grid.barHeight * 0.6; tint: Theme.lake; anchors.verticalCenter: parent.verticalCenter }
        Cost { id: cost0; bucket: 0 }
        Cost { id: cost1; bucket: 1 }
        Cost { id: cost2; bucket: 2 }
        Cost { id: cost3; bucket: 3 }
        Cost { id: cost4; bucket: 4 }
        Cost { id: cost5; bucket: 5 }
        Cost { id: cost6; bucket: 6 }
        Cost { id: cost7; bucket: 7 }
    }

    ScrollPanel {
        id: scroll

        objectName: "cardScroll"
        x: Theme.gapSmall
        y: costs.y + costs.height + Theme.gapSmall
        width: parent.width - Theme.gapSmall * 2
        height: parent.height - y - Theme.gapSmall

        Item { width: parent.width; height: 0 }
    }

    Column {
        id: noResult

        visible: false
        spacing: Theme.gap
        width: parent.width * 0.6
        anchors.centerIn: scroll

        Icon { icon: "search"; size: 96; tint: Theme.textMuted; anchors.horizontalCenter: parent.horizontalCenter }
        Label {
            key: "COLLECTION_NO_SEARCH_RESULT"
            width: parent.width
            wrapMode: Text.WordWrap
            horizontalAlignment: Text.AlignHCenter
            color: Theme.textMuted
            font.pixelSize: Theme.textSize
        }
    }

    Column {
        id: shortcut

        objectName: "marketShortcut"
        visible: false
        spacing: Theme.gapLarge
        width: parent.width * 0.6
        anchors.centerIn: scroll

        Label {
            id: shortcutText

            width: parent.width
            wrapMode: Text.WordWrap
            horizontalAlignment: Text.AlignHCenter
            font.pixelSize: Theme.textSize
        }

        QuorinButtonDock {
            id: shopButton

            objectName: "shopButton"
            textKeyword: "COLLECTION_GO_TO_SHOP"
            buttonIconSprite: "icons/shop"
            isPrimary: true
            width: 380
            height: Theme.controlHeight
            anchors.horizontalCenter: parent.horizontalCenter
        }
    }

    TutorialElementCard { tutorialKeyword: TutorialHint.DECK_EDITION_TUTORIAL_ADD_A_CARD_TO_DECK; cardId: 60; hintType: TutorialHint.TEXT_ARROW; arrowAnchor: TutorialHint.MID_RIGHT; textKeyword: "TUTORIAL_ADD_A_CARD" }
}
