import QtQuick
import Quorin.SignIn
import Quorin.Ui

// A notice that keeps the player out: its only button quits the game.
Veil {
    property alias titleKey: frame.titleKey
    property alias icon: emblem.icon
    property alias label: text
    property alias button: quit

    visible: false

    DialogFrame {
        id: frame

        Medallion { id: emblem; size: 110; hue: Theme.seaLight; anchors.horizontalCenter: parent.horizontalCenter }
        FormText { id: text }

        QuorinButtonDock {
            id: quit

            textKeyword: "WELCOME_QUIT"
            anchors.horizontalCenter: parent.horizontalCenter
        }
    }
}
