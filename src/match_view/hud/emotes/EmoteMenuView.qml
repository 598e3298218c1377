import QtQuick
import Quorin.Engine
import Quorin.MatchView
import Quorin.Ui

// The player's emotes: a round button beside the player's panel, which opens the list above it.
EmoteMenuLayout {
    id: menu

    readonly property real buttonSize: Theme.isSmall ? 96 : 72

    width: buttonSize
    height: buttonSize
    emoteShowButton: showButton
    emoteItemsPanel: panel

    component Entry: EmoteMenuItemLayout {
        id: entry

        button: row
        width: list.width
        height: row.height

        MenuRow { id: row; text: entry.buttonText; width: parent.width }
    }

    // Opened and closed by the menu itself, from the pointer.
    Item {
        id: showButton

        anchors.fill: parent

        Medallion { size: menu.buttonSize; hue: menu.isMenuShowed ? Theme.amberDark : Theme.slateLight; icon: "chat"; iconTint: Theme.goldLight; anchors.fill: parent }
    }

    OnDemand {
        id: panel

        Panel {
            visible: false
            width: list.width + Theme.gap * 2
            height: list.height + Theme.gap * 2
            anchors { left: parent.left; bottom: parent.top; bottomMargin: Theme.gap }

            Column {
                id: list

                width: Theme.isSmall ? 560 : 410
                anchors.centerIn: parent

                Entry { emoteType: "GREETINGS" }
                Entry { emoteType: "WELL_PLAYED" }
                Entry { emoteType: "WOW" }
                Entry { emoteType: "OOPS" }
                Entry { emoteType: "TAUNT" }
                Entry { emoteType: "UNIQUE" }
            }
        }
    }
}
