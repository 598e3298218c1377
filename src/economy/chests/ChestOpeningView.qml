import QtQuick
import Quorin.Economy
import Quorin.Engine
import Quorin.Engine as Engine
import Quorin.Modes
import Quorin.Ui

// The chest screen: the chosen chest in the middle, the chest buttons at the side, and the row where the contents
// land and are turned over.
ChestOpeningLayout {
    id: screen

    property real travel: 0
    readonly property real cardScale: Theme.isSmall ? 0.95 : 0.8

    chestTemplates: [
        Component { ChestModelView { chestTypeName: "BLUE"; picture: "chests/blue" } },
        Component { ChestModelView { chestTypeName: "ORANGE"; picture: "chests/orange" } },
        Component { ChestModelView { chestTypeName: "PINK"; picture: "chests/pink" } }
    ]
    chestCameraAnimator: camera
    cardDocks: [card0, card1, card2, card3, card4]
    itemDocks: [item0, item1, item2, item3, item4, item5, item6, item7, item8, item9]
    chestDock: stand
    chestAppearanceFx: appearance
    blueCardRevealTemplate: Component { BlueCardRevealView {} }
    pinkItemRevealTemplate: Component { PinkItemRevealView {} }
    cardTemplate: Component { DraftCardVisual {} }
    chestOpeningUiLayout: controls

    Animator {
        id: camera

        entry: "Reset"
        Clip { name: "Reset"; duration: 0.4; Track { target: screen; property: "travel"; values: [null, 0] } }
        Clip { name: "TravUp"; duration: 0.8; Track { target: screen; property: "travel"; values: [null, 1] } }
    }

    Item {
        id: stand

        width: Theme.isSmall ? 500 : 420
        height: width
        x: (screen.width - width) / 2
        y: (screen.height - height) / 2 + 40 + screen.travel * (screen.height * 0.36)
        scale: 1 - screen.travel * 0.45
        opacity: 1 - screen.travel * 0.5

        Sprite {
            id: appearance

            name: "chests/flash"
            visible: false
            fillMode: Engine.Sprite.Stretch
            anchors { fill: parent; margins: -60 }
            NumberAnimation on opacity { running: appearance.visible; from: 0.9; to: 0; duration: 900 }
        }
    }

    // Five places in a row; the reveals keep their own size and are scaled into them.
    readonly property real placeWidth: 272 * cardScale
    readonly property real placeGap: Theme.isSmall ? Theme.gap : Theme.gapLarge
    readonly property real rowX: (width - placeWidth * 5 - placeGap * 4) / 2
    readonly property real rowY: (height - 400 * cardScale) / 2 - (Theme.isSmall ? 20 : 60)

    component CardPlace: Item {
        required property int index

        x: screen.rowX + index * (screen.placeWidth + screen.placeGap)
        y: screen.rowY
        width: 272
        height: 400
        scale: screen.cardScale
        transformOrigin: Item.TopLeft
    }

    CardPlace { id: card0; index: 0 }
    CardPlace { id: card1; index: 1 }
    CardPlace { id: card2; index: 2 }
    CardPlace { id: card3; index: 3 }
    CardPlace { id: card4; index: 4 }

    // A pink chest's items share one row, which narrows each place when more than five come.
    readonly property int itemCount: Math.max(1, itemRowLength)
    readonly property real itemScale: Math.min(cardScale, (width - Theme.gapLarge * 2 - placeGap * (itemCount - 1)) / (272 * itemCount))
    readonly property real itemRowX: (width - 272 * itemScale * itemCount - placeGap * (itemCount - 1)) / 2

    component ItemPlace: Item {
        required property int index

        x: screen.itemRowX + index * (272 * screen.itemScale + screen.placeGap)
        y: screen.rowY + (400 * (screen.cardScale - screen.itemScale)) / 2
        width: 272
        height: 400
        scale: screen.itemScale
        transformOrigin: Item.TopLeft
    }

    ItemPlace { id: item0; index: 0 }
    ItemPlace { id: item1; index: 1 }
    ItemPlace { id: item2; index: 2 }
    ItemPlace { id: item3; index: 3 }
    ItemPlace { id: item4; index: 4 }
    ItemPlace { id: item5; index: 5 }
    ItemPlace { id: item6; index: 6 }
    ItemPlace { id: item7; index: 7 }
    ItemPlace { id: item8; index: 8 }
    ItemPlace { id: item9; index: 9 }

    ChestOpeningUiLayout {
        id: controls

        blueChestButton: blue.button
        pinkChestButton: pink.button
        orangeChestButton: orange.button
        blueChestCountText: blue.count
        pinkChestCountText: pink.count
        orangeChestCountText: orange.count
        chestPanel: chestPanel
        continuePanel: continuePanel
        continueButton: continueButton
        marketShortcutPanel: shortcut
        marketShortcutButton: shortcutButton
        rerollButtons: [reroll0, reroll1, reroll2, reroll3, reroll4]
        anchors.fill: parent

        Panel {
            id: chestPanel

            width: chestColumn.width + Theme.gapLarge * 2
            height: chestColumn.height + Theme.gapLarge * 2
            anchors { left: parent.left; verticalCenter: parent.verticalCenter; leftMargin: Theme.gapLarge }

            Halo { color: "black"; reach: 24 }

            Column {
                id: chestColumn

                spacing: Theme.gap
                anchors.centerIn: parent

                Title { key: "CHESTS_TITLE"; font.pixelSize: Theme.headingSize; anchors.horizontalCenter: parent.horizontalCenter }
                ChestButton { id: blue; picture: "chests/button_blue"; nameKey: "CHEST_BLUE"; isChosen: controls.selectedChestIndex === 0 }
                ChestButton { id: pink; picture: "chests/button_pink"; nameKey: "CHEST_PINK"; isChosen: controls.selectedChestIndex === 2 }
                ChestButton { id: orange; picture: "chests/button_orange"; nameKey: "CHEST_ORANGE"; isChosen: false }
            }
        }

        Item {
            id: continuePanel

            visible: false
            width: continueButton.width
            height: continueButton.height
            anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: Theme.gapLarge * 1.5 }

            QuorinButtonDock {
                id: continueButton

                textKeyword: "CHEST_CONTINUE"
                isPrimary: true
                width: Math.max(implicitWidth, Theme.isSmall ? 440 : 340)
                height: Theme.controlHeight
            }
        }

        Panel {
            id: shortcut

            visible: false
            width: Theme.isSmall ? 760 : 620
            height: shortcutColumn.height + Theme.gapLarge * 2
            anchors.centerIn: parent

            Column {
                id: shortcutColumn

                spacing: Theme.gap
                width: parent.width - Theme.gapLarge * 2
                anchors.centerIn: parent

                Label { key: "CHEST_NONE_LEFT"; width: parent.width; wrapMode: Text.Wrap; horizontalAlignment: Text.AlignHCenter }

                QuorinButtonDock {
                    id: shortcutButton

                    textKeyword: "CHEST_TO_THE_SHOP"
                    isPrimary: true
                    width: Math.max(implicitWidth, Theme.isSmall ? 440 : 340)
                    height: Theme.controlHeight
                    anchors.horizontalCenter: parent.horizontalCenter
                }
            }
        }

        RerollButton { id: reroll0; place: card0 }
        RerollButton { id: reroll1; place: card1 }
        RerollButton { id: reroll2; place: card2 }
        RerollButton { id: reroll3; place: card3 }
        RerollButton { id: reroll4; place: card4 }
    }
}
