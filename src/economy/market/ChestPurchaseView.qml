import QtQuick
import Quorin.Economy
import Quorin.Engine
import Quorin.Ui

// How many chests to buy: typed, stepped or chosen, with the total in coins and in gems.
ChestPurchaseElement {
    id: element

    readonly property real buttonWidth: Theme.isSmall ? 400 : 300

    buyChestQuantityButtons: [one, five, ten, fifty]
    increaseChestAmountButton: plus
    decreaseChestAmountButton: minus
    marketItemImage: picture
    marketItemName: name
    marketItemShortDescription: summary
    chestQuantityInputField: quantity
    coinPurchasePanel: coinRow
    gemPurchasePanel: gemRow
    realMoneyPanel: moneyPanel
    coinPurchaseButton: coinPanel.button
    gemPurchaseButton: gemPanel.button
    coinPriceText: coinPrice.label
    gemPriceText: gemPrice.label
    closeButton: close
    height: Math.max(picture.height, column.height)

    Sprite { id: picture; width: Theme.isSmall ? 380 : 320; height: width }

    Column {
        id: column

        spacing: Theme.gap
        anchors { left: picture.right; right: parent.right; leftMargin: Theme.gapLarge }

        Title { id: name; width: parent.width; font.pixelSize: Theme.headingSize; fontSizeMode: Text.HorizontalFit }

        Label { id: summary; width: parent.width; wrapMode: Text.Wrap; color: Theme.textMuted }

        Label { key: "MARKET_CHEST_QUANTITY"; font.bold: true }

        Row {
            spacing: Theme.isSmall ? Theme.gap : Theme.gapSmall

            IconQuantityButton { id: minus; buttonIconSprite: "icons/minus" }

            TextBox {
                id: quantity

                characterPattern: "[0-9]"
                characterLimit: 5
                horizontalAlignment: Text.AlignHCenter
                width: Theme.isSmall ? 200 : 150
                height: Theme.controlHeight
            }

            IconQuantityButton { id: plus; buttonIconSprite: "icons/plus" }
        }

        Row {
            // A finger's place for each on a small screen.
            readonly property real buttonHeight: Theme.controlHeight * (Theme.isSmall ? 1 : 0.8)

            spacing: Theme.isSmall ? Theme.gap : Theme.gapSmall

            QuorinButtonDock { id: one; textKeyword: "1"; isRawText: true; width: Theme.controlHeight * 1.3; height: parent.buttonHeight }
            QuorinButtonDock { id: five; textKeyword: "5"; isRawText: true; width: Theme.controlHeight * 1.3; height: parent.buttonHeight }
            QuorinButtonDock { id: ten; textKeyword: "10"; isRawText: true; width: Theme.controlHeight * 1.3; height: parent.buttonHeight }
            QuorinButtonDock { id: fifty; textKeyword: "50"; isRawText: true; width: Theme.controlHeight * 1.3; height: parent.buttonHeight }
        }

        Row {
            id: coinRow

            spacing: Theme.gap
            visible: false

            PurchaseButton { id: coinPanel; textKeyword: "MARKET_BUY_COINS"; icon: "topbar/coins"; isPrimary: true; minimumWidth: gemPanel.naturalWidth }
            MarketTilePrice { id: coinPrice; icon: "topbar/coins"; anchors.verticalCenter: parent.verticalCenter }
        }

        Row {
            id: gemRow

            spacing: Theme.gap
            visible: false

            PurchaseButton { id: gemPanel; textKeyword: "MARKET_BUY_GEMS"; icon: "topbar/gems"; isPrimary: true; minimumWidth: coinPanel.naturalWidth }
            MarketTilePrice { id: gemPrice; icon: "topbar/gems"; anchors.verticalCenter: parent.verticalCenter }
        }

        Item { id: moneyPanel; visible: false; width: 1; height: 1 }

        QuorinButtonDock { id: close; textKeyword: "MARKET_CLOSE"; width: element.buttonWidth; height: Theme.controlHeight }
    }
}
