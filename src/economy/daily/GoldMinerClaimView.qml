import QtQuick
import Quorin.Economy
import Quorin.Ui

// What the gold miner brought, for a few seconds or until the player clicks anywhere.
GoldMinerClaimLayout {
    text: message
    backgroundButton: veil
    visible: false
    anchors.fill: parent

    Veil { id: veil; objectName: "goldMinerClaimBackground"; color: "#80050810" }

    Panel {
        width: Theme.isSmall ? 1000 : 820
        height: content.height + Theme.gapLarge * 2
        anchors.centerIn: parent

        Halo { color: "black"; reach: 30 }

        Row {
            id: content

            spacing: Theme.gapLarge
            anchors { left: parent.left; right: parent.right; margins: Theme.gapLarge; verticalCenter: parent.verticalCenter }

            Medallion { id: miner; size: Theme.isSmall ? 170 : 140; icon: "gold-mine"; hue: Theme.amberDark; iconTint: Theme.goldLight }
            Label {
                id: message

                width: parent.width - miner.width - parent.spacing
                wrapMode: Text.Wrap
                anchors.verticalCenter: parent.verticalCenter
            }
        }
    }
}
