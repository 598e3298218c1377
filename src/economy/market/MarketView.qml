import QtQuick
import Quorin.Data
import Quorin.Economy
import Quorin.Engine
import Quorin.Home
import Quorin.Ui

// The featured page, the slider above and six promoted tiles below, or the page of one kind of item, under their
// tabs; the coupon entry and the gem shop at the side.
MarketLayout {
    id: market

    readonly property real pageTop: Theme.isSmall ? 150 : 120
    readonly property real tabsHeight: tabs.visibleChildren.length > 0 ? tabs.height + Theme.gap : 0

    activateCouponButton: couponButton
    gemShopButton: gemButton
    featurePage: page
    featuredMarketItemLayoutTemplate: Component { FeaturedTileView { width: slider.page.width; height: slider.page.height } }
    featuredMarketTabLayoutTemplate: Component { MarketTabView {} }
    marketItemLayoutTemplate: Component { MarketTileView {} }
    pageLayouts: [chests, bundles, avatars, cardBacks, orbs, wells]
    tabDock: tabs
    couponInput: coupon
    errorPanelLayout: error
    loadingScreen: loading

    Row {
        id: tabs

        // A finger's place for each tab on a small screen.
        spacing: Theme.isSmall ? Theme.gap : Theme.gapSmall
        x: page.x
        y: market.pageTop
        width: page.width
        height: Theme.isSmall ? Theme.controlHeight : 64
    }

    MarketFeaturePageLayout {
        id: page

        featuredItemsSlider: slider
        promotedItemDocks: [slot0, slot1, slot2, slot3, slot4, slot5]
        x: Theme.gapLarge
        y: market.pageTop + market.tabsHeight
        width: market.width - side.width - Theme.gapLarge * 3
        height: market.height - y - Theme.gapLarge

        // On a small screen the promoted tiles keep a size that a phone's reader can read, three to a row under the
        // slider, and the page scrolls to reach them.
        Flickable {
            id: scroller

            anchors.fill: parent
            clip: Theme.isSmall
            interactive: Theme.isSmall
            contentWidth: width
            contentHeight: Theme.isSmall ? promoted.y + promoted.height : height
            boundsBehavior: Flickable.StopAtBounds

            Carousel {
                id: slider

                width: parent.width
                height: Theme.isSmall ? page.height * 0.6 : page.height - promoted.height - Theme.gap
            }

            Item {
                id: promoted

                readonly property int columns: Theme.isSmall ? 3 : 6
                readonly property real spacing: Theme.gap
                readonly property real slotWidth: Theme.isSmall ? Math.min(370, (page.width - spacing * 2) / 3)
                                                                : (page.width - spacing * 5) / 6
                readonly property real slotHeight: Theme.isSmall ? slotWidth * 500 / 370 : height

                function slotX(parIndex) { return x + (slotWidth + spacing) * (parIndex % columns) }
                function slotY(parIndex) { return y + (slotHeight + spacing) * Math.floor(parIndex / columns) }

                x: (page.width - width) / 2
                y: Theme.isSmall ? slider.height + Theme.gap : page.height - height
                width: slotWidth * columns + spacing * (columns - 1)
                height: Theme.isSmall ? slotHeight * 2 + spacing : Math.min(slotWidth * 4 / 3, page.height * 0.58)
            }

            // The tiles are laid out for one size and scaled into their slots.
            MarketSlot { id: slot0; x: promoted.slotX(0); y: promoted.slotY(0); width: promoted.slotWidth; height: promoted.slotHeight }
            MarketSlot { id: slot1; x: promoted.slotX(1); y: promoted.slotY(1); width: promoted.slotWidth; height: promoted.slotHeight }
            MarketSlot { id: slot2; x: promoted.slotX(2); y: promoted.slotY(2); width: promoted.slotWidth; height: promoted.slotHeight }
            MarketSlot { id: slot3; x: promoted.slotX(3); y: promoted.slotY(3); width: promoted.slotWidth; height: promoted.slotHeight }
            MarketSlot { id: slot4; x: promoted.slotX(4); y: promoted.slotY(4); width: promoted.slotWidth; height: promoted.slotHeight }
            MarketSlot { id: slot5; x: promoted.slotX(5); y: promoted.slotY(5); width: promoted.slotWidth; height: promoted.slotHeight }
        }
    }

    MarketPageView { id: chests; marketItemType: Enums.MarketItemType.CHEST; x: page.x; y: page.y; width: page.width; height: page.height }
    MarketPageView { id: bundles; marketItemType: Enums.MarketItemType.BUNDLE; x: page.x; y: page.y; width: page.width; height: page.height }
    MarketPageView { id: avatars; marketItemType: Enums.MarketItemType.AVATAR; x: page.x; y: page.y; width: page.width; height: page.height }
    MarketPageView { id: cardBacks; marketItemType: Enums.MarketItemType.CARD_BACK; x: page.x; y: page.y; width: page.width; height: page.height }
    MarketPageView { id: orbs; marketItemType: Enums.MarketItemType.ORB; x: page.x; y: page.y; width: page.width; height: page.height }
    MarketPageView { id: wells; marketItemType: Enums.MarketItemType.WELL; x: page.x; y: page.y; width: page.width; height: page.height }

    Panel {
        id: side

        width: Theme.isSmall ? 400 : 330
        height: sideColumn.height + Theme.gapLarge * 2
        anchors { right: parent.right; top: parent.top; topMargin: market.pageTop; rightMargin: Theme.gapLarge }

        Halo { color: "black"; reach: 24 }

        Column {
            id: sideColumn

            spacing: Theme.gap
            x: Theme.gapLarge
            y: Theme.gapLarge
            width: parent.width - Theme.gapLarge * 2

            Sprite { name: "market/gem_shop"; width: parent.width; height: width * 0.55 }

            QuorinButtonDock {
                id: gemButton

                textKeyword: "MARKET_GEM_SHOP"
                isPrimary: true
                width: parent.width
                height: Theme.controlHeight
            }

            Divider { width: parent.width }

            Title { key: "MARKET_COUPON_TITLE"; font.pixelSize: Theme.headingSize * 0.8; width: parent.width; fontSizeMode: Text.HorizontalFit }

            TextBox {
                id: coupon

                placeholder: Loc.tr("MARKET_COUPON_PLACEHOLDER")
                characterLimit: 32
                width: parent.width
                height: Theme.controlHeight
            }

            QuorinButtonDock {
                id: couponButton

                textKeyword: "MARKET_COUPON_ACTIVATE"
                width: parent.width
                height: Theme.controlHeight
            }
        }
    }

    ErrorPanel {
        id: error

        visible: false
        anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: Theme.gapLarge }
    }

    Item {
        id: loading

        visible: false
        anchors.fill: parent

        Hitbox { anchors.fill: parent }
        Spinner { anchors.centerIn: parent }
    }

    // The shop's story points at the two chests' tiles.
    TutorialElementMarketItem { tutorialKeyword: TutorialHint.SHOP_TUTORIAL_BATTLE_CHEST_HINT; marketItemReference: "BlueChest"; marketPage: page; arrowAnchor: TutorialHint.TOP_CENTER; isHighlightClickable: false; textKeyword: "TUTORIAL_SHOP_BATTLE_CHEST"; anchors.centerIn: parent }
    TutorialElementMarketItem { tutorialKeyword: TutorialHint.SHOP_TUTORIAL_MYTHIC_CHEST_HINT; marketItemReference: "PinkChest"; marketPage: page; arrowAnchor: TutorialHint.TOP_CENTER; isHighlightClickable: false; textKeyword: "TUTORIAL_SHOP_MYTHIC_CHEST"; anchors.centerIn: parent }
    TutorialElementHook { tutorialHints: [pouchAvailable, pouchMedallion] }
    GotItHint { id: pouchAvailable; tutorialKeyword: TutorialHint.ADVENTURE_POUCH_AVAILABLE_GOT_IT; textKeyword: "TUTORIAL_POUCH_AVAILABLE" }
    GotItHint { id: pouchMedallion; tutorialKeyword: TutorialHint.ADVENTURE_POUCH_MEDALLION_GOT_IT; textKeyword: "TUTORIAL_POUCH_MEDALLION" }
}
