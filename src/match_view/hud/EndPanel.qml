import QtQuick
import Quorin.Engine
import Quorin.MatchView
import Quorin.Ui

// The end of the match over a veiled board: the result, the player's portrait, and who won and who lost.
EndGameLayout {
    id: panel

    playerWinEmblem: winBadge
    playerLoseEmblem: loseBadge
    levelUpFlourish: flourish
    anchors.fill: parent

    component Side: Column {
        property alias icon: sign.icon
        property alias tint: sign.tint
        property alias key: caption.key
        property alias name: name.text

        spacing: 4

        Row {
            spacing: Theme.gapSmall
            anchors.horizontalCenter: parent.horizontalCenter

            Icon { id: sign; size: 32; anchors.verticalCenter: parent.verticalCenter }
            Label { id: caption; color: Theme.textMuted; font.capitalization: Font.AllUppercase }
        }
        Label {
            id: name

            font { family: Theme.titleFont; pixelSize: Theme.headingSize; bold: true }
            anchors.horizontalCenter: parent.horizontalCenter
        }
    }

    Rectangle { color: Theme.veil; anchors.fill: parent }

    Item {
        id: box

        width: Theme.isSmall ? 1100 : 900
        height: Theme.isSmall ? 640 : 560
        anchors { centerIn: parent; verticalCenterOffset: 70 }

        Panel {
            anchors.fill: parent
            edge: 3
            edgeTop: panel.isVictory ? Theme.goldLight : Theme.steelLight
            edgeBottom: panel.isVictory ? Theme.goldDark : Theme.steelDark
        }

        Glow { tint: panel.isVictory ? Theme.gold : Theme.rubyLight; opacity: 0.35; width: 700; height: 700; anchors.centerIn: portrait; z: -1 }

        Item {
            id: portrait

            width: 200
            height: 200
            anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: 70 }

            Item { visible: panel.isVictory; anchors.fill: parent; AccountBadge { id: winBadge } }
            Item { visible: !panel.isVictory; opacity: 0.8; anchors.fill: parent; AccountBadge { id: loseBadge } }
        }

        // While the badge gains a level.
        Item {
            id: flourish

            visible: false
            anchors.fill: portrait
            onVisibleChanged: if (visible) burst.restart()

            Glow { id: halo; tint: Theme.goldLight; width: parent.width * 2.4; height: width; anchors.centerIn: parent }
            Title {
                key: "LEVEL_UP"
                color: Theme.goldLight
                font.pixelSize: Theme.titleSize
                anchors { left: parent.right; leftMargin: Theme.gapLarge; verticalCenter: parent.verticalCenter }
            }
            NumberAnimation { id: burst; target: halo; property: "scale"; from: 0.6; to: 1; duration: 600; easing.type: Easing.OutBack }
        }

        Title {
            id: result

            text: panel.victoryText
            color: panel.isVictory ? Theme.goldLight : Theme.danger
            font.pixelSize: Theme.isSmall ? 76 : 64
            anchors { horizontalCenter: parent.horizontalCenter; top: portrait.bottom; topMargin: 90 }
        }

        Row {
            spacing: Theme.gapLarge * 2
            anchors { horizontalCenter: parent.horizontalCenter; top: result.bottom; topMargin: Theme.gap }

            Side { icon: "crown"; tint: Theme.goldLight; key: "INGAME_WINNER"; name: panel.winnerName }
            Rectangle { width: 2; height: 80; color: Theme.goldDark; anchors.verticalCenter: parent.verticalCenter }
            Side { icon: "swords"; tint: Theme.steelLight; key: "INGAME_LOSER"; name: panel.loserName }
        }
    }
}
