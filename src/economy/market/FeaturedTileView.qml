import QtQuick
import Quorin.Economy
import Quorin.Engine
import Quorin.Engine as Engine
import Quorin.Ui

// A featured item of the slider: its wide picture beside its name, description and prices.
FeaturedMarketItemLayout {
    id: tile

    selectionButton: hit
    itemNameText: name
    rarityText: rarity
    itemDescriptionText: description
    itemImage: picture
    itemDock: preview
    greyMaskPanel: mask
    coinCostText: coins.label
    gemCostText: gems.label
    realMoneyCostText: money.label
    coinCostPanel: coins
    gemCostPanel: gems
    realMoneyCostPanel: money
    ownedPanel: owned
    rarityColor: Theme.goldDark
    width: 1200
    height: 380

    Clickable { id: hit; anchors.fill: parent }

    Panel {
        anchors.fill: parent
        radius: Theme.radius
        edge: Theme.edge * 1.5
        edgeTop: hit.interactable && hit.isHovered ? Theme.choice : Theme.goldLight
        edgeBottom: hit.interactable && hit.isHovered ? Theme.lake : Theme.goldDark
    }

    Sprite {
        id: picture

        visible: false
        fillMode: Engine.Sprite.Stretch
        width: parent.height * 1.7
        anchors { left: parent.left; top: parent.top; bottom: parent.bottom; margins: Theme.edge * 2 }
    }

    Item { id: preview; visible: false; width: 1; height: 1 }

    Column {
        id: texts

        spacing: Theme.gapSmall
        // Clear of the slider's arrow at the right.
        anchors { left: picture.right; right: parent.right; top: parent.top; margins: Theme.gapLarge; rightMargin: Theme.controlHeight + Theme.gapLarge }

        Title {
            id: name

            width: parent.width
            font.pixelSize: Theme.titleSize * 0.85
            fontSizeMode: Text.HorizontalFit
            minimumPixelSize: 14
        }

        Label { id: rarity; visible: false; font.pixelSize: Theme.smallSize; color: Theme.textMuted }

        Label {
            id: description

            width: parent.width
            // Down to the prices: a long description, or a long translation, keeps the room that is there.
            height: Math.min(implicitHeight, prices.y - texts.y - y - Theme.gap)
            font.pixelSize: Theme.isSmall ? Theme.smallSize : Theme.textSize
            wrapMode: Text.Wrap
            elide: Text.ElideRight
            lineHeight: 1.1
        }
    }

    Row {
        id: prices

        spacing: Theme.gapLarge
        anchors { left: picture.right; bottom: parent.bottom; margins: Theme.gapLarge }

        MarketTilePrice { id: coins; icon: "topbar/coins"; visible: false }
        MarketTilePrice { id: gems; icon: "topbar/gems"; visible: false }
        MarketTilePrice { id: money; visible: false }
    }

    Rectangle { id: mask; visible: false; color: Theme.shadow; radius: Theme.radius; anchors.fill: parent }

    Label {
        id: owned

        visible: false
        key: "MARKET_OWNED"
        color: Theme.success
        font { pixelSize: Theme.headingSize; bold: true }
        anchors { right: parent.right; bottom: parent.bottom; margins: Theme.gapLarge }
    }
}
