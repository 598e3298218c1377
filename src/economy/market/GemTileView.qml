import QtQuick
import Quorin.Economy
import Quorin.Engine
import Quorin.Ui

// A gem pack: its gems, the bonus over the base rate, and its price.
GemMarketItemLayout {
    id: tile

    selectionButton: hit
    itemNameText: name
    itemDescriptionText: bonus
    itemImage: picture
    itemDock: preview
    realMoneyCostText: money.label
    realMoneyCostPanel: money
    gemBaseAmount: base
    gemTotalAmount: total
    animationDock: shineDock
    // The bigger the pack, the brighter it shines; the smallest has no shine.
    animationTemplates: [
        GemItemAnimationPair { reference: "GemSack"; animation: Component { Shine { strength: 0.55 } } },
        GemItemAnimationPair { reference: "GemChest"; animation: Component { Shine { strength: 0.8 } } },
        GemItemAnimationPair { reference: "GemHoard"; animation: Component { Shine { strength: 1; tint: "#ffe6a8" } } }
    ]
    rarityColor: Theme.goldDark
    // Four packs and the starter bundle fit the shop's width side by side.
    width: Theme.isSmall ? 290 : 250
    height: Theme.isSmall ? 470 : 370

    Clickable { id: hit; anchors.fill: parent }

    ButtonFace { control: hit; edge: 3 }

    // A light behind the gems that breathes slowly.
    component Shine: Glow {
        property real strength: 1

        tint: "#ffd0f0"
        width: parent ? parent.width * (0.6 + 0.3 * strength) : 0
        height: width
        anchors.centerIn: parent

        SequentialAnimation on opacity {
            running: true
            loops: Animation.Infinite
            NumberAnimation { from: 0.45; to: 1; duration: Theme.calmMs * 4; easing.type: Easing.InOutSine }
            NumberAnimation { from: 1; to: 0.45; duration: Theme.calmMs * 4; easing.type: Easing.InOutSine }
        }
    }

    Item { id: shineDock; width: parent.width * 0.8; height: width; anchors { horizontalCenter: parent.horizontalCenter; top: parent.top } }

    Sprite {
        id: picture

        visible: false
        width: parent.width * 0.72
        height: width
        anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: Theme.gapSmall }
    }

    Item { id: preview; visible: false; width: 1; height: 1 }

    Column {
        spacing: 2
        anchors { left: parent.left; right: parent.right; top: picture.bottom; margins: Theme.gapSmall }

        Label { id: name; visible: false }

        Label {
            id: base

            visible: false
            width: parent.width
            color: Theme.textMuted
            font { pixelSize: Theme.smallSize; strikeout: true }
            horizontalAlignment: Text.AlignHCenter
        }

        Title {
            id: total

            width: parent.width
            font.pixelSize: Theme.headingSize
            fontSizeMode: Text.HorizontalFit
            horizontalAlignment: Text.AlignHCenter
        }

        Label {
            id: bonus

            visible: false
            width: parent.width
            color: Theme.success
            font { pixelSize: Theme.smallSize; bold: true }
            fontSizeMode: Text.HorizontalFit
            horizontalAlignment: Text.AlignHCenter
        }
    }

    MarketTilePrice {
        id: money

        visible: false
        anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: Theme.gap }
    }
}
