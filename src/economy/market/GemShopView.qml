import QtQuick
import Quorin.Economy
import Quorin.Engine
import Quorin.Ui

// The gem shop: a row of gem packs and the starter bundle, bought at a click.
GemPurchasePanelLayout {
    id: shop

    marketItemTemplate: Component { GemTileView {} }
    scrollView: scroll
    scrollContenTransform: packs
    closeButton: close
    backgroundCloseButton: backdrop
    loadingScreen: loading
    title: heading
    gemStarterBundleItem: starter
    visible: false
    anchors.fill: parent

    Veil { id: backdrop }

    DialogFrame {
        id: frame

        implicitWidth: Theme.isSmall ? 1700 : 1500

        Title {
            id: heading

            width: parent.width
            font.pixelSize: Theme.headingSize
            fontSizeMode: Text.HorizontalFit
            horizontalAlignment: Text.AlignHCenter
        }

        Item {
            width: parent.width
            // Room below the packs for the scroll bar.
            height: starter.height + Theme.gapLarge

            ScrollPanel {
                id: scroll

                isHorizontal: true
                width: parent.width - starter.width - Theme.gapLarge
                height: parent.height

                Row { id: packs; spacing: Theme.gap; height: scroll.height }
            }

            MarketTileView {
                id: starter

                visible: false
                width: Theme.isSmall ? 330 : 260
                height: Theme.isSmall ? 470 : 370
                // A phone's larger words take more of the tile.
                pictureHeight: height * (Theme.isSmall ? 0.3 : 0.5)
                anchors.right: parent.right
            }

            Item {
                id: loading

                visible: false
                anchors.fill: parent

                Hitbox { anchors.fill: parent }
                Rectangle { color: Theme.veil; radius: Theme.radius; anchors.fill: parent }
                Spinner { size: 140; anchors.centerIn: parent }
            }
        }

        QuorinButtonDock {
            id: close

            textKeyword: "MARKET_CLOSE"
            width: Math.max(implicitWidth, Theme.isSmall ? 440 : 340)
            height: Theme.controlHeight
            anchors.horizontalCenter: parent.horizontalCenter
        }
    }
}
