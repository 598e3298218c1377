import QtQuick
import Quorin.Data
import Quorin.Economy
import Quorin.Engine
import Quorin.Ui

// The reward overlay: where a reward comes from, what it is, and the button that takes the player on.
RewardLayout {
    id: overlay

    component AmountPanel: EntryRewardLayout {
        property alias icon: picture.name

        text: amount
        visible: false
        width: parent.width
        height: 220

        Sprite { id: picture; width: 180; height: 180; anchors { horizontalCenter: parent.horizontalCenter; top: parent.top } }

        Title {
            id: amount

            font.pixelSize: Theme.titleSize
            anchors { horizontalCenter: parent.horizontalCenter; top: picture.bottom; topMargin: -Theme.gap }
        }
    }

    rewardBackground: backdrop
    rewardSourceText: origin
    nextButton: next
    rewardPanelConfigs: [coins, gems, dusts]
    visible: false
    anchors.fill: parent

    Veil { id: backdrop }

    Panel {
        width: Theme.isSmall ? 900 : 760
        height: column.height + Theme.gapLarge * 2
        anchors.centerIn: parent

        Halo { color: "black"; reach: 30 }

        Column {
            id: column

            y: Theme.gapLarge
            width: parent.width
            spacing: Theme.gapLarge

            Title {
                id: origin

                width: parent.width - Theme.gapLarge * 2
                font.pixelSize: Theme.headingSize
                horizontalAlignment: Text.AlignHCenter
                wrapMode: Text.Wrap
                anchors.horizontalCenter: parent.horizontalCenter
            }

            Item {
                width: parent.width
                height: 220

                AmountPanel { id: coins; objectName: "coinReward"; rewardType: Enums.RewardType.COIN; icon: "topbar/coins" }
                AmountPanel { id: gems; objectName: "gemReward"; rewardType: Enums.RewardType.GEM; icon: "topbar/gems" }
                AmountPanel { id: dusts; objectName: "dustReward"; rewardType: Enums.RewardType.DUST; icon: "topbar/dusts" }
            }

            QuorinButtonDock {
                id: next

                objectName: "rewardNextButton"
                textKeyword: "REWARD_NEXT"
                isPrimary: true
                width: 360
                height: Theme.controlHeight
                anchors.horizontalCenter: parent.horizontalCenter
            }
        }
    }
}
