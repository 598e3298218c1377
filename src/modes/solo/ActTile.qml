import QtQuick
import Quorin.Engine
import Quorin.Engine as Engine
import Quorin.Modes
import Quorin.Ui

// An act of the campaign: its cover and title and, while it is not owned, its lock and its price.
ActLayout {
    id: tile

    debugIdText: idText
    startButton: start
    illustration: cover
    lockPanel: lock
    actName: title
    lockAnimator: lockMotion
    coinPriceText: coinPrice
    gemPriceText: gemPrice
    coinValueText: coinValue
    coinPricePanel: coinPriceRow
    gemPricePanel: gemPriceRow
    coinValuePanel: coinValueRow
    width: 380
    height: 540

    Panel { anchors.fill: parent }

    Sprite { id: cover; fillMode: Engine.Sprite.Crop; anchors { fill: parent; margins: Theme.edge * 2 } }
    Rectangle {
        radius: Theme.radius
        anchors { fill: parent; margins: Theme.edge * 2 }
        gradient: Gradient {
            GradientStop { position: 0; color: Theme.slateDark }
            GradientStop { position: 0.3; color: "transparent" }
            GradientStop { position: 0.7; color: "transparent" }
            GradientStop { position: 1; color: Theme.slateDark }
        }
    }

    Column {
        spacing: 2
        anchors { left: parent.left; right: parent.right; top: parent.top; margins: Theme.gap }

        Label { key: "QUEST_TYPE_ACT"; width: parent.width; color: Theme.textMuted; horizontalAlignment: Text.AlignHCenter }
        Title {
            id: title

            width: parent.width
            fontSizeMode: Text.HorizontalFit
            elide: Text.ElideRight
            horizontalAlignment: Text.AlignHCenter
        }
    }

    Item {
        id: lock

        visible: false
        anchors { left: parent.left; right: parent.right; verticalCenter: parent.verticalCenter; verticalCenterOffset: 10 }
        height: 240

        Rectangle { color: Theme.veil; opacity: 0.8; anchors.fill: parent }

        Icon {
            id: padlock

            icon: "lock"
            size: 96
            tint: Theme.goldLight
            anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: Theme.gap }

            Animator {
                id: lockMotion

                entry: "Open"
                // Once open, the lock and its veil go, and the button opens the act.
                onOnCue: name => { if (name === "Opened") lock.visible = false }
                Clip {
                    name: "Open"
                    duration: 1.2
                    Track { target: padlock; property: "scale"; values: [1, 1.25, 1.6]; easing: Easing.OutQuad }
                    Track { target: padlock; property: "opacity"; values: [1, 1, 0] }
                    Track { target: padlock; property: "rotation"; values: [0, -12, 8] }
                    Cue { name: "Opened"; time: 1.2 }
                }
            }
        }

        Column {
            spacing: 4
            anchors { horizontalCenter: parent.horizontalCenter; top: padlock.bottom; topMargin: Theme.gapSmall }

            Row {
                id: coinPriceRow

                spacing: Theme.gapSmall
                anchors.horizontalCenter: parent.horizontalCenter

                Sprite { name: "topbar/coins"; width: 40; height: 40; anchors.verticalCenter: parent.verticalCenter }
                Label { id: coinPrice; font.bold: true; anchors.verticalCenter: parent.verticalCenter }
            }
            Row {
                id: gemPriceRow

                spacing: Theme.gapSmall
                anchors.horizontalCenter: parent.horizontalCenter

                Sprite { name: "topbar/gems"; width: 40; height: 40; anchors.verticalCenter: parent.verticalCenter }
                Label { id: gemPrice; font.bold: true; anchors.verticalCenter: parent.verticalCenter }
            }
            Row {
                id: coinValueRow

                spacing: Theme.gapSmall
                anchors.horizontalCenter: parent.horizontalCenter

                // What the act's quests pay in all, in coins.
                Label { key: "ACT_WORTH"; color: Theme.textMuted; font.pixelSize: Theme.smallSize; anchors.verticalCenter: parent.verticalCenter }
                Label { id: coinValue; color: Theme.textMuted; font.pixelSize: Theme.smallSize; anchors.verticalCenter: parent.verticalCenter }
                Sprite { name: "topbar/coins"; width: 30; height: 30; anchors.verticalCenter: parent.verticalCenter }
            }
        }
    }

    QuorinButtonDock {
        id: start

        objectName: "actButton"
        textKeyword: lock.visible ? "ACT_UNLOCK" : "ACT_OPEN"
        isPrimary: true
        width: parent.width - Theme.gapLarge * 2
        height: Theme.controlHeight
        anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: Theme.gap }
    }

    Label {
        id: idText

        visible: false
        color: Theme.textMuted
        font.pixelSize: Theme.smallSize
        anchors { right: parent.right; bottom: parent.bottom; margins: 6 }
    }
}
