import QtQuick
import Quorin.Engine
import Quorin.Engine as Engine
import Quorin.Modes
import Quorin.Ui

// One quest of the campaign: its kind on a coloured band, the opponent's picture, name and level, the rewards, and
// the button that starts it.
QuestLayout {
    id: tile

    debugIdText: idText
    startButton: start
    illustration: picture
    lockPanel: lock
    questBackground: band
    questCompletedPanel: done
    questType: kind
    questOpponentName: opponent
    questOpponentLevel: level
    requiredLevelText: lockText
    rewardPanel: rewards
    questTypeColors: [
        { type: "INTRO", color: Theme.lake },
        { type: "QUEST", color: Theme.forest },
        { type: "EPIC", color: Theme.rivalLight },
        { type: "EPIC_FORCED_DECK", color: Theme.rivalLight },
        { type: "MYSTERY", color: Theme.steelLight },
        { type: "CHALLENGE", color: Theme.mountain },
        { type: "PUZZLE", color: Theme.choice },
        { type: "LEGENDARY", color: Theme.amberLight }
    ]
    rewardContainerTemplate: Component { Item { width: rewards.height; height: rewards.height } }
    width: 380
    height: 540

    // The replay list draws its tiles smaller: on a phone their words, rewards and button keep the size that a
    // reader and a finger need, and the portrait takes what room is left.
    readonly property real keptScale: Theme.isSmall ? 1 / Math.min(1, scale) : 1

    Panel { anchors.fill: parent }

    Item {
        id: portrait

        // Below the band, whatever the words below it take.
        height: Math.max(band.y + band.height + 46, Math.min(300, rewards.y + rewards.height * (1 - rewards.scale) - Theme.gapSmall + 46 - names.height - Theme.edge * 2))
        clip: true
        anchors { left: parent.left; right: parent.right; top: parent.top; margins: Theme.edge * 2 }

        Sprite { id: picture; fillMode: Engine.Sprite.Crop; anchors.fill: parent }
        Rectangle {
            anchors.fill: parent
            gradient: Gradient {
                GradientStop { position: 0.55; color: "transparent" }
                GradientStop { position: 1; color: Theme.slateDark }
            }
        }
    }

    Rectangle {
        id: band

        height: 46 * tile.keptScale
        radius: height / 2
        opacity: 0.9
        anchors { left: parent.left; right: parent.right; top: parent.top; margins: Theme.gap }
    }
    Rectangle {
        color: Theme.slateDark
        radius: band.radius - 3
        anchors { fill: band; margins: 3 }

        Label {
            id: kind

            font.pixelSize: Theme.smallSize * tile.keptScale
            font.bold: true
            elide: Text.ElideRight
            horizontalAlignment: Text.AlignHCenter
            anchors { verticalCenter: parent.verticalCenter; left: parent.left; right: parent.right; margins: Theme.gapSmall }
        }
    }

    Column {
        id: names

        spacing: 2
        anchors { left: parent.left; right: parent.right; top: portrait.bottom; topMargin: -46; margins: Theme.gap }

        Title {
            id: opponent

            width: parent.width
            font.pixelSize: Theme.headingSize * tile.keptScale
            fontSizeMode: Text.HorizontalFit
            elide: Text.ElideRight
            horizontalAlignment: Text.AlignHCenter
        }
        Label { id: level; width: parent.width; color: Theme.textMuted; horizontalAlignment: Text.AlignHCenter; font.pixelSize: Theme.textSize * tile.keptScale }
    }

    Row {
        id: rewards

        height: Theme.isSmall ? 72 : 56
        spacing: Theme.gapSmall
        // Many rewards shrink together to stay within the tile.
        scale: Math.min(tile.keptScale, (tile.width - Theme.gap * 2) / Math.max(1, width))
        transformOrigin: Item.Bottom
        anchors { horizontalCenter: parent.horizontalCenter; bottom: start.top; bottomMargin: Theme.gapSmall + 6 }
    }

    QuorinButtonDock {
        id: start

        objectName: "questStartButton"
        textKeyword: "QUEST_START"
        isPrimary: true
        width: parent.width - Theme.gapLarge * 2
        height: Theme.controlHeight * tile.keptScale
        anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: Theme.gap }
    }

    Item {
        id: done

        visible: false
        anchors { left: parent.left; right: parent.right; bottom: parent.bottom; margins: Theme.gap }
        height: Theme.controlHeight + 70

        Rectangle { color: Theme.slateDark; radius: Theme.radius; border { color: Theme.goldDark; width: Theme.edge } anchors.fill: parent }
        Row {
            spacing: Theme.gapSmall
            anchors.centerIn: parent

            Medallion { size: 48; hue: Theme.forest; icon: "check"; anchors.verticalCenter: parent.verticalCenter }
            Label { key: "QUEST_COMPLETED"; font.bold: true; color: Theme.success; anchors.verticalCenter: parent.verticalCenter }
        }
    }

    Item {
        id: lock

        visible: false
        anchors.fill: parent

        Rectangle { color: Theme.slateDark; radius: Theme.radius; opacity: 0.93; anchors { fill: parent; margins: Theme.edge } }
        Column {
            spacing: Theme.gap
            width: parent.width - Theme.gapLarge * 2
            anchors.centerIn: parent

            Icon { icon: "lock"; size: 110; tint: Theme.textMuted; anchors.horizontalCenter: parent.horizontalCenter }
            Label {
                id: lockText

                width: parent.width
                font.bold: true
                wrapMode: Text.WordWrap
                horizontalAlignment: Text.AlignHCenter
            }
        }
    }

    Label {
        id: idText

        visible: false
        color: Theme.textMuted
        font.pixelSize: Theme.smallSize
        anchors { right: parent.right; bottom: parent.bottom; margins: 6 }
    }
}
