import QtQuick
import Quorin.Engine
import Quorin.Home
import Quorin.Modes
import Quorin.Ui

// The two arrangements share their controls: on a small screen the destinations move into the folding menu.
TopBarLayout {
    id: bar

    readonly property real barHeight: Theme.isSmall ? 132 : 102
    readonly property real margin: Theme.gap

    fullTopBar: desktopPlate
    fullTopBarMobile: mobilePlate
    reducedTopBar: desktopReduced
    reducedTopBarMobile: mobileReduced
    coinQuantityText: coins.label
    gemQuantityText: gems.label
    dustQuantityText: dusts.label
    blueChestQuantityText: chestCount.label
    homeButton: home.dock
    mobileHomeButton: mobileHome.dock
    playButton: play
    shopButton: shop.dock
    collectionButton: collection.dock
    chestButton: chests.dock
    dailyQuestButton: quests.dock
    buyMoreGemsButton: buyGems.dock
    mobileMenuButton: menuButton.dock
    backButton: back.dock
    reducedBackButton: reducedBack.dock
    settingsButton: settings.dock
    reducedSettingsButton: reducedSettings.dock
    friendsButton: friends.dock
    reducedFriendsButton: reducedFriends.dock
    friendCountPanel: friends.count
    friendCountText: friends.count.label
    reducedFriendCountPanel: reducedFriends.count
    reducedFriendCountText: reducedFriends.count.label
    friendNotificationPanel: friends.dot
    reducedFriendNotificationPanel: reducedFriends.dot
    dailyQuestNotificationPanel: questDot
    annuityPendingNotificationPanel: annuityDot
    mobileMenuNotification: menuDot
    mobileMainMenu: menu
    mobileMainMenuAnimator: menuAnimator
    accountEmblemDock: badgeDock
    gameSearchingLayout: searches
    gameSearchingFullDock: fullSearchDock
    gameSearchingReducedDock: reducedSearchDock
    visible: false
    width: parent.width
    height: barHeight

    component Plate: Hitbox {
        visible: false
        anchors.fill: parent

        Rectangle {
            anchors.fill: parent
            gradient: Gradient {
                GradientStop { position: 0; color: Theme.slateDark }
                GradientStop { position: 1; color: Theme.slate }
            }
        }

        Rectangle {
            y: parent.height
            width: parent.width
            height: 28
            gradient: Gradient {
                GradientStop { position: 0; color: Theme.shadow }
                GradientStop { position: 1; color: "transparent" }
            }
        }

        Rectangle {
            width: parent.width
            height: Theme.edge
            anchors.bottom: parent.bottom
            gradient: Gradient {
                orientation: Gradient.Horizontal
                GradientStop { position: 0; color: Theme.goldDark }
                GradientStop { position: 0.5; color: Theme.goldLight }
                GradientStop { position: 1; color: Theme.goldDark }
            }
        }
    }

    Plate { id: desktopPlate }
    Plate { id: mobilePlate }
    Item { id: desktopReduced; visible: false }
    Item { id: mobileReduced; visible: false }

    Item {
        visible: desktopPlate.visible || mobilePlate.visible
        anchors { fill: parent; leftMargin: bar.margin; rightMargin: bar.margin }

        Sprite { name: "ui/emblem"; visible: !back.dock.visible; width: 92; height: 92; anchors.centerIn: back }
        TopBarButton { id: back; icon: "back"; anchors.verticalCenter: parent.verticalCenter }

        TopBarButton {
            id: menuButton

            icon: "menu"
            visible: Theme.isSmall
            anchors { left: back.right; leftMargin: Theme.gap; verticalCenter: parent.verticalCenter }

            NotificationDot { id: menuDot }
        }

        Item { id: tabStrip; x: back.width + Theme.gap }

        Panel {
            id: menu

            visible: false
            y: bar.barHeight + Theme.gap
            width: destinations.width + Theme.gap * 3
            height: destinations.height + Theme.gap * 3
            transformOrigin: Item.TopLeft

            Animator {
                id: menuAnimator

                entry: "Unfold"

                Clip {
                    name: "Unfold"
                    duration: 0.2
                    Track { target: menu; property: "opacity"; values: [0, 1] }
                    Track { target: menu; property: "scale"; values: [0.85, 1]; easing: Easing.OutQuad }
                }
            }

            Halo { color: "black"; reach: 30 }
            Hitbox { anchors.fill: parent }
        }

        Grid {
            id: destinations

            parent: Theme.isSmall ? menu : tabStrip
            x: Theme.isSmall ? Theme.gap * 1.5 : 0
            y: x
            columns: Theme.isSmall ? 3 : 6
            spacing: Theme.isSmall ? Theme.gap : 0

            TopBarTab { id: home; key: "TOPBAR_HOME"; icon: "home"; visible: !Theme.isSmall }
            TopBarTab { id: mobileHome; key: "TOPBAR_HOME"; icon: "home"; visible: Theme.isSmall }

            Item {
                width: Theme.isSmall ? home.width : 232
                height: home.height

                QuorinButtonDock {
                    id: play

                    textKeyword: "TOPBAR_PLAY"
                    buttonIconSprite: "icons/swords"
                    isPrimary: true
                    anchors { fill: parent; margins: Theme.isSmall ? 0 : 14 }
                    // The bar disables the button of the screen that is shown: then it stays gold, as the one chosen.
                    buttonTemplate: QuorinButton {
                        id: playButton

                        interactable: play.interactable
                        hoverSound: "sounds/ui/hover"
                        anchors.fill: parent

                        ButtonFace {
                            id: playFace

                            control: playButton
                            isPrimary: true
                            edgeTop: Theme.goldLight
                            edgeBottom: Theme.goldDark
                            faceTop: Qt.lighter(Theme.amberLight, playFace.light)
                            faceBottom: Qt.lighter(Theme.amberDark, playFace.light)

                            Caption {
                                key: play.textKeyword
                                color: Theme.ink
                                sprite.name: play.buttonIconSprite
                                iconWidth: Math.min(play.buttonIconWidth, playButton.height * 0.56)
                                iconHeight: Math.min(play.buttonIconHeight, playButton.height * 0.56)
                            }
                        }

                        // The tabs' underline on the bar; a ring in the small screen's menu.
                        Rectangle {
                            visible: !playButton.interactable && !Theme.isSmall
                            color: Theme.gold
                            height: 4
                            anchors { left: parent.left; right: parent.right; top: parent.bottom; topMargin: 10 }
                        }
                        Rectangle {
                            visible: !playButton.interactable && Theme.isSmall
                            color: "transparent"
                            border { color: Theme.goldLight; width: 5 }
                            radius: playFace.radius + 6
                            anchors { fill: parent; margins: -8 }
                        }
                    }
                }
            }

            TopBarTab { id: collection; key: "TOPBAR_COLLECTION"; icon: "collection" }
            TopBarTab { id: shop; key: "TOPBAR_SHOP"; icon: "shop"; NotificationDot { id: annuityDot } }
            TopBarTab { id: chests; key: "TOPBAR_CHESTS"; icon: "chests"; CountPill { id: chestCount } }
            TopBarTab { id: quests; key: "TOPBAR_QUESTS"; icon: "quests"; NotificationDot { id: questDot } }
        }

        Row {
            spacing: Theme.gap * (Theme.isSmall ? 1.2 : 0.7)
            // On a small screen, the place of a finger right of the gems' button.
            anchors { right: badgeDock.left; rightMargin: Theme.gap * (Theme.isSmall ? 2.5 : 1.5); verticalCenter: parent.verticalCenter }

            CurrencyCounter { id: coins; icon: "coins" }
            CurrencyCounter { id: dusts; icon: "dusts" }

            CurrencyCounter {
                id: gems

                icon: "gems"
                reserved: buyGems.size - Theme.gapSmall

                TopBarButton { id: buyGems; icon: "plus"; size: gems.height; anchors.right: parent.right }
            }
        }

        Item {
            id: badgeDock

            width: bar.barHeight - Theme.gap * 0.8
            height: width
            anchors { right: friends.left; rightMargin: Theme.gap; verticalCenter: parent.verticalCenter }
        }

        FriendsButton { id: friends; anchors { right: settings.left; rightMargin: Theme.gap; verticalCenter: parent.verticalCenter } }
        TopBarButton { id: settings; icon: "cog"; anchors { right: parent.right; verticalCenter: parent.verticalCenter } }

        Item {
            id: fullSearchDock

            x: parent.width
            y: bar.barHeight + Theme.gap

            GameSearchingView { id: searches }
        }
    }

    Item {
        visible: desktopReduced.visible || mobileReduced.visible
        anchors { fill: parent; leftMargin: bar.margin; rightMargin: bar.margin }

        TopBarButton { id: reducedBack; icon: "back"; anchors.verticalCenter: parent.verticalCenter }
        Item { id: reducedSearchDock; x: reducedFriends.x - Theme.gap; y: (bar.barHeight - Theme.controlHeight) / 2 }
        FriendsButton { id: reducedFriends; anchors { right: reducedSettings.left; rightMargin: Theme.gap; verticalCenter: parent.verticalCenter } }
        TopBarButton { id: reducedSettings; icon: "cog"; anchors { right: parent.right; verticalCenter: parent.verticalCenter } }
    }

    ArrowHint { tutorialKeyword: TutorialHint.COMMON_HIT_TOP_BAR_MAINMENU_BUTTON; elementToHighlight: menuButton; textKeyword: "TUTORIAL_HIT_MAIN_MENU" }
    ArrowHint { tutorialKeyword: TutorialHint.COMMON_HIT_TOP_BAR_COLLECTION_BUTTON; elementToHighlight: collection; textKeyword: "TUTORIAL_HIT_COLLECTION" }
    ArrowHint { tutorialKeyword: TutorialHint.FIRST_FORMULA_TUTORIAL_HIT_COLLECTION_BACK_BUTTON; elementToHighlight: reducedBack; textKeyword: "TUTORIAL_HIT_BACK_HOME" }
    // On a small screen the play button is in the menu: the hint shows the way there first.
    ArrowHint { tutorialKeyword: TutorialHint.FIRST_FORMULA_TUTORIAL_HIT_HOME_PLAY_BUTTON; elementToHighlight: Theme.isSmall && !menu.visible ? menuButton : play; textKeyword: Theme.isSmall ? "TUTORIAL_HIT_PLAY_IN_MENU" : "TUTORIAL_HIT_PLAY" }
}
