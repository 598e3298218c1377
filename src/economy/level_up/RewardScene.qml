import QtQuick
import Quorin.Economy
import Quorin.Engine
import Quorin.Modes
import Quorin.Ui

// The backdrop of the rewards after a match, and the panel of the reward of a new level.
RewardSceneLayout {
    id: scene

    sceneCamera: scenery.camera
    canvases: [panel]
    levelUpTransform: panel
    cardDraftDock: rowDock
    cardDraftTemplate: Component {
        CardDraftRow {
            cardRevealFxTemplate: Component { LevelUpCardView {} }
            cardLayoutDocks: [one, two, three]

            DockList { id: one; count: 1; spacing: Theme.isSmall ? 360 : 320 }
            DockList { id: two; count: 2; spacing: Theme.isSmall ? 360 : 320 }
            DockList { id: three; count: 3; spacing: Theme.isSmall ? 360 : 320 }
        }
    }
    goldRewardButton: coins
    goldRewardText: coinAmount
    rewardSourceText: origin
    rewardRarityText: rarityLine

    Scenery { id: scenery }

    Item {
        id: panel

        anchors.fill: parent

        Rectangle { color: Theme.veil; anchors.fill: parent }
        Hitbox { anchors.fill: parent }

        Column {
            id: heading

            spacing: Theme.gapSmall
            y: Theme.isSmall ? 60 : 70
            width: parent.width

            Title { key: "LEVEL_UP"; font.pixelSize: Theme.logoSize; horizontalAlignment: Text.AlignHCenter; width: parent.width }
            Title { id: origin; objectName: "levelUpOrigin"; font.pixelSize: Theme.headingSize; horizontalAlignment: Text.AlignHCenter; width: parent.width }
            Label { id: rarityLine; objectName: "levelUpRarity"; color: Theme.textMuted; horizontalAlignment: Text.AlignHCenter; wrapMode: Text.Wrap; width: parent.width - Theme.gapLarge * 4; anchors.horizontalCenter: parent.horizontalCenter }
        }

        // The row is centred on its own origin.
        Item {
            id: rowDock

            x: parent.width / 2
            y: heading.y + heading.height + (parent.height - heading.y - heading.height) / 2
            scale: Theme.isSmall ? 1.2 : 1
        }

        Clickable {
            id: coins

            objectName: "levelUpCoins"
            visible: false
            width: Theme.isSmall ? 400 : 340
            height: width
            anchors { horizontalCenter: parent.horizontalCenter; verticalCenter: rowDock.top }

            Glow { visible: coins.isHovered; tint: Theme.amberLight; width: parent.width * 1.5; height: width; anchors.centerIn: parent }

            Panel {
                anchors.fill: parent
                radius: width / 2
                edgeTop: coins.isHovered ? Theme.choice : Theme.goldLight
                edgeBottom: coins.isHovered ? Theme.lake : Theme.goldDark
                scale: coins.isPressed ? 0.96 : 1

                Column {
                    spacing: Theme.gapSmall
                    anchors.centerIn: parent

                    Icon { icon: "coins"; tint: Theme.amberLight; size: coins.width * 0.4; anchors.horizontalCenter: parent.horizontalCenter }
                    Title { id: coinAmount; font.pixelSize: Theme.titleSize; anchors.horizontalCenter: parent.horizontalCenter }
                    Label { key: "LEVEL_UP_REWARD_TAKE_COINS"; color: Theme.textMuted; anchors.horizontalCenter: parent.horizontalCenter }
                }
            }
        }
    }
}
