import QtQuick
import Quorin.Economy
import Quorin.Engine
import Quorin.Ui

// One daily quest on a strip of slate: its flag and reward on the left, its task and its bar on the right.
DailyQuestLayout {
    id: row

    property bool hasReroll: true

    nameText: name
    descriptionText: task
    memoriaRewardText: reward
    progressText: count
    progressImage: bar
    rewardImage: prize
    goldSprite: "topbar/coins"
    dustSprite: "topbar/dusts"
    boosterSprite: "icons/chest"
    mythicSprite: "icons/sparkles"
    defaultFlagSprite: "icons/flag"
    rerollButton: hasReroll ? reroll : null
    highlightPanel: glow
    width: parent ? parent.width : 900
    height: Theme.isSmall ? 150 : 124

    Panel { anchors.fill: parent; faceTop: Theme.slateLight }

    Rectangle {
        id: glow

        visible: false
        color: "transparent"
        radius: Theme.radius
        border { width: Theme.edge * 2; color: Theme.choice }
        anchors.fill: parent
        onVisibleChanged: if (visible) pulse.restart()

        SequentialAnimation {
            id: pulse

            loops: 3
            NumberAnimation { target: glow; property: "opacity"; from: 0.2; to: 1; duration: Theme.calmMs * 2 }
            NumberAnimation { target: glow; property: "opacity"; from: 1; to: 0.2; duration: Theme.calmMs * 2 }
        }
    }

    Medallion {
        id: badge

        size: row.height - Theme.gap * 2
        hue: Theme.slateDark
        anchors { left: parent.left; leftMargin: Theme.gap; verticalCenter: parent.verticalCenter }

        Sprite { id: prize; name: row.rewardSprite; width: parent.width * 0.56; height: width; anchors.centerIn: parent }
        Sprite { name: row.flagSprite; tint: Theme.gold; width: parent.width * 0.3; height: width; anchors { right: parent.right; top: parent.top; margins: -4 } }
    }

    Column {
        spacing: Theme.gapSmall
        anchors {
            left: badge.right; leftMargin: Theme.gap
            right: reroll.visible ? reroll.left : parent.right; rightMargin: Theme.gap
            verticalCenter: parent.verticalCenter
        }

        Label { id: name; width: parent.width; font.bold: true; color: Theme.goldLight; elide: Text.ElideRight; visible: text !== "" }
        Label { id: task; width: parent.width; font.pixelSize: Theme.smallSize; wrapMode: Text.Wrap; maximumLineCount: 2; elide: Text.ElideRight }

        Item {
            width: parent.width
            height: bar.height

            Gauge { id: bar; width: parent.width - reward.width - Theme.gap; height: Theme.isSmall ? 30 : 24; fillColor: Theme.gold }
            Label {
                id: count

                font.pixelSize: Theme.smallSize
                font.bold: true
                style: Text.Outline
                styleColor: Theme.slateDark
                anchors.centerIn: bar
            }
            Label {
                id: reward

                width: Theme.isSmall ? 90 : 70
                horizontalAlignment: Text.AlignRight
                elide: Text.ElideRight
                font.pixelSize: Theme.smallSize
                font.bold: true
                color: Theme.amberLight
                anchors { right: parent.right; verticalCenter: bar.verticalCenter }
            }
        }
    }

    QuorinButtonDock {
        id: reroll

        objectName: "dailyQuestReroll"
        visible: false
        buttonIconSprite: "icons/refresh"
        tooltipTextKeyword: "DAILY_QUEST_REROLL"
        width: Theme.controlHeight
        height: Theme.controlHeight
        anchors { right: parent.right; rightMargin: Theme.gap; verticalCenter: parent.verticalCenter }
    }
}
