import QtQuick
import Quorin.Economy
import Quorin.Engine
import Quorin.Ui

// A market tile: the picture or preview, the name and description, and the prices or the owned mark.
MarketItemLayout {
    id: tile

    property real pictureHeight: height * 0.5
    readonly property bool isInSlot: parent !== null && parent.isMarketSlot === true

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
    saleText: saleLabel
    salePanel: sale
    saleCoinCostText: saleCoins.label
    saleGemCostText: saleGems.label
    saleRealMoneyCostText: saleMoney.label
    saleCoinCostPanel: saleCoins
    saleGemCostPanel: saleGems
    saleRealMoneyCostPanel: saleMoney
    ownedPanel: owned
    annuityDaysLeftText: annuityLabel
    annuityDaysLeftPanel: annuity
    rarityColor: Theme.goldDark
    rarityTextColor: Theme.text
    width: Theme.isSmall ? 370 : 300
    height: Theme.isSmall ? 500 : 400
    transformOrigin: Item.TopLeft
    scale: isInSlot ? Math.min(parent.width / width, parent.height / height) : 1

    Clickable { id: hit; anchors.fill: parent }

    Panel {
        id: frame

        readonly property bool isLit: hit.interactable && hit.isHovered

        anchors.fill: parent
        radius: Theme.radius
        edge: Theme.edge * 1.5
        edgeTop: isLit ? Theme.choice : Qt.lighter(tile.rarityColor, 1.4)
        edgeBottom: isLit ? Theme.lake : tile.rarityColor
        scale: hit.isPressed ? 0.97 : 1

        Rectangle {
            radius: frame.radius - frame.edge
            height: tile.pictureHeight
            anchors { left: parent.left; right: parent.right; top: parent.top; margins: frame.edge }
            gradient: Gradient {
                GradientStop { position: 0; color: Qt.alpha(tile.rarityColor, 0.55) }
                GradientStop { position: 1; color: Theme.seaDark }
            }
        }
    }

    Sprite {
        id: picture

        visible: false
        height: tile.pictureHeight - Theme.gap
        anchors { left: parent.left; right: parent.right; top: parent.top; margins: Theme.gapSmall }
    }

    Item {
        id: preview

        visible: false
        width: Math.min(tile.width - Theme.gapLarge, tile.pictureHeight - Theme.gap)
        height: width
        anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: Theme.gapSmall }
    }

    Column {
        id: texts

        spacing: Theme.gapSmall * 0.5
        anchors { left: parent.left; right: parent.right; top: parent.top; topMargin: tile.pictureHeight + Theme.gapSmall; margins: Theme.gap }

        Title {
            id: name

            width: parent.width
            font.pixelSize: Theme.headingSize * 0.8
            fontSizeMode: Text.HorizontalFit
            minimumPixelSize: 12
            horizontalAlignment: Text.AlignHCenter
        }

        Label {
            id: rarity

            visible: false
            width: parent.width
            color: tile.rarityTextColor
            font.pixelSize: Theme.smallSize
            horizontalAlignment: Text.AlignHCenter
        }

        Label {
            id: description

            width: parent.width
            // Down to the prices, so that a longer translation takes the room that is there.
            height: Math.min(implicitHeight, foot.y - texts.y - y)
            wrapMode: Text.Wrap
            elide: Text.ElideRight
            // A phone's larger words take a fourth line where the tile has it.
            maximumLineCount: Theme.isSmall ? 4 : 3
            color: Theme.textMuted
            font.pixelSize: Theme.smallSize
            horizontalAlignment: Text.AlignHCenter
        }
    }

    Column {
        id: foot

        spacing: Theme.gapSmall * 0.5
        anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: Theme.gap }

        Row {
            spacing: Theme.gap
            anchors.horizontalCenter: parent.horizontalCenter

            MarketTilePrice { id: coins; icon: "topbar/coins"; visible: false }
            MarketTilePrice { id: gems; icon: "topbar/gems"; visible: false }
            MarketTilePrice { id: money; visible: false }
        }

        Row {
            spacing: Theme.gap
            anchors.horizontalCenter: parent.horizontalCenter

            MarketTilePrice { id: saleCoins; icon: "topbar/coins"; visible: false }
            MarketTilePrice { id: saleGems; icon: "topbar/gems"; visible: false }
            MarketTilePrice { id: saleMoney; visible: false }
        }
    }

    Rectangle {
        id: mask

        visible: false
        color: Theme.shadow
        radius: Theme.radius
        anchors.fill: parent
    }

    Panel {
        id: owned

        visible: false
        width: ownedLabel.implicitWidth + Theme.gapLarge
        height: Theme.controlHeight * 0.7
        radius: height / 2
        faceTop: Theme.success
        faceBottom: Qt.darker(Theme.success, 1.8)
        anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: Theme.gap }

        Label { id: ownedLabel; key: "MARKET_OWNED"; color: Theme.ink; font.bold: true; anchors.centerIn: parent }
    }

    Panel {
        id: annuity

        visible: false
        width: Math.min(annuityLabel.implicitWidth + Theme.gapLarge, tile.width - Theme.gap)
        height: Theme.controlHeight * 0.6
        radius: height / 2
        anchors { horizontalCenter: parent.horizontalCenter; bottom: owned.top; bottomMargin: Theme.gapSmall }

        Label {
            id: annuityLabel

            font.pixelSize: Theme.smallSize
            fontSizeMode: Text.HorizontalFit
            horizontalAlignment: Text.AlignHCenter
            width: parent.width - Theme.gap
            anchors.centerIn: parent
        }
    }

    Panel {
        id: sale

        visible: false
        width: saleLabel.implicitWidth + Theme.gap * 1.5
        height: Theme.controlHeight * 0.6
        radius: height / 2
        faceTop: Theme.rubyLight
        faceBottom: Theme.rubyDark
        anchors { right: parent.right; top: parent.top; margins: -Theme.gapSmall }

        Label { id: saleLabel; font.bold: true; anchors.centerIn: parent }
    }
}
