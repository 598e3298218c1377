import QtQuick
import Quorin.Economy
import Quorin.Engine
import Quorin.Ui

// Today's quests, one row each, over a veil that closes the menu when clicked.
DailyQuestMenuLayout {
    id: menu

    backgroundButton: veil
    continueButton: ok
    rowTemplate: Component { DailyQuestRow {} }
    dailyQuestPanel: rows
    noQuestText: none
    visible: false
    anchors.fill: parent

    Veil { id: veil; objectName: "dailyQuestMenuBackground" }

    DialogFrame {
        width: Theme.isSmall ? 1160 : 980
        titleKey: "DAILY_QUEST_TITLE"

        // A small screen has no room for it beside four quests.
        Label { key: "DAILY_QUEST_SUBTITLE"; visible: !Theme.isSmall; width: parent.width; horizontalAlignment: Text.AlignHCenter; color: Theme.textMuted; wrapMode: Text.Wrap }

        // More quests than the screen holds scroll.
        ScrollPanel {
            width: parent.width
            height: Math.min(rows.height, menu.height - (Theme.isSmall ? 380 : 420))
            visible: rows.height > 0

            Column { id: rows; width: parent.width; spacing: Theme.gap }
        }

        Label {
            id: none

            key: "DAILY_QUEST_NONE"
            visible: false
            width: parent.width
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.Wrap
        }

        QuorinButtonDock {
            id: ok

            objectName: "dailyQuestMenuContinue"
            textKeyword: "DAILY_QUEST_CONTINUE"
            isPrimary: true
            width: Theme.isSmall ? 420 : 340
            height: Theme.controlHeight
            anchors.horizontalCenter: parent.horizontalCenter
        }
    }
}
