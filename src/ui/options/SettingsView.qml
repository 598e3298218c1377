import QtQuick
import Quorin.Ui

SettingsLayout {
    component Entry: QuorinButtonDock {
        width: parent.width
        height: Theme.controlHeight
    }

    visible: false
    anchors.fill: parent
    settingPanel: menu
    fullBarDock: belowFullBar
    reducedBarDock: belowReducedBar
    surrenderButton: surrender
    pauseButton: pause
    optionsButton: options
    signoutButton: signOut
    exitButton: exit

    Item { id: belowReducedBar; x: parent.width - Theme.gap; y: Theme.isSmall ? 136 : 104 }

    Item {
        id: belowFullBar

        x: belowReducedBar.x
        y: belowReducedBar.y + Theme.gapSmall

        Panel {
            id: menu

            x: -width
            width: Theme.isSmall ? 560 : 420
            height: entries.height + entries.y * 2

            Halo { color: "black"; reach: 30 }
            Hitbox { anchors.fill: parent }

            Column {
                id: entries

                x: Theme.gap * 1.4
                y: x
                width: parent.width - x * 2
                spacing: Theme.gap

                Entry { id: surrender; textKeyword: "SURRENDER"; isDanger: true }
                Entry { id: pause; textKeyword: "SETTINGS_PAUSE" }
                Entry { id: options; textKeyword: "OPTIONS_TITLE" }
                Entry { id: signOut; textKeyword: "SETTINGS_SIGN_OUT" }
                Entry { id: exit; textKeyword: "SETTINGS_EXIT" }
            }
        }
    }
}
