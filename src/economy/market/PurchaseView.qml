import QtQuick
import Quorin.Economy
import Quorin.Engine
import Quorin.Ui

// The buy dialog: the item's tile and description beside the ways to pay, or the chest quantity element.
PurchaseLayout {
    id: dialog

    defaultPurchasePanel: prices
    chestPurchasePanel: chests
    couponConfirmPanel: coupon
    loadingPanel: loading
    redeemCouponButton: redeem
    backgroundCloseButton: backdrop
    marketItemLayout: tile
    descriptionText: description
    visible: false
    anchors.fill: parent

    Veil { id: backdrop }

    DialogFrame {
        id: frame

        implicitWidth: Theme.isSmall ? 1240 : 1060

        Item {
            width: parent.width
            height: Math.max(tile.height, chests.visible ? chests.height : 0)

            MarketTileView { id: tile; visible: false }

            Column {
                spacing: Theme.gap
                visible: !chests.visible
                anchors { left: tile.right; right: parent.right; top: parent.top; leftMargin: Theme.gapLarge }

                Label {
                    id: description

                    width: parent.width
                    height: Math.min(implicitHeight, tile.height - buttons.height - Theme.gap)
                    wrapMode: Text.Wrap
                    elide: Text.ElideRight
                    lineHeight: 1.1
                }

                PurchaseElementLayout {
                    id: prices

                    coinPurchasePanel: coinPanel
                    gemPurchasePanel: gemPanel
                    realMoneyPanel: moneyPanel
                    coinPurchaseButton: coinPanel.button
                    gemPurchaseButton: gemPanel.button
                    realMoneyPurchaseButton: moneyPanel.button
                    closeButton: close
                    width: parent.width
                    height: buttons.height

                    Column {
                        id: buttons

                        readonly property real payWidth: Math.max(coinPanel.naturalWidth, gemPanel.naturalWidth, moneyPanel.naturalWidth)

                        spacing: Theme.gap
                        anchors.horizontalCenter: parent.horizontalCenter

                        PurchaseButton { id: coinPanel; textKeyword: "MARKET_BUY_COINS"; icon: "topbar/coins"; isPrimary: true; visible: false; minimumWidth: buttons.payWidth }
                        PurchaseButton { id: gemPanel; textKeyword: "MARKET_BUY_GEMS"; icon: "topbar/gems"; isPrimary: true; visible: false; minimumWidth: buttons.payWidth }
                        PurchaseButton { id: moneyPanel; textKeyword: "MARKET_BUY_MONEY"; icon: "market/money"; isPrimary: true; visible: false; minimumWidth: buttons.payWidth }

                        Item {
                            id: coupon

                            visible: false
                            width: redeem.width
                            height: redeem.height

                            QuorinButtonDock {
                                id: redeem

                                textKeyword: "MARKET_COUPON_REDEEM"
                                isPrimary: true
                                width: Math.max(implicitWidth, Theme.isSmall ? 440 : 340)
                                height: Theme.controlHeight
                            }
                        }

                        QuorinButtonDock {
                            id: close

                            textKeyword: "MARKET_CLOSE"
                            visible: false
                            width: Math.max(implicitWidth, buttons.payWidth)
                            height: Theme.controlHeight
                        }
                    }
                }
            }

            ChestPurchaseView { id: chests; visible: false; width: parent.width }

            Item {
                id: loading

                visible: false
                anchors.fill: parent

                Hitbox { anchors.fill: parent }
                Spinner { size: 140; anchors.centerIn: parent }
            }
        }
    }
}
