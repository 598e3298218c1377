import QtQuick
import Quorin.Modes
import Quorin.Ui

// On the deck-selection screen, once the lobby is locked: both players' ready boxes and the play button.
PrivateLobbyDeckLayout {
    id: panel

    readonly property alias playButtonItem: play

    privatePlayButton: play
    playerReadyToggle: mine
    opponentReadyToggle: theirs
    visible: false
    width: Theme.isSmall ? 560 : 480
    height: boxes.height + Theme.controlHeight * 1.4 + Theme.gapLarge * 2

    Panel {
        width: parent.width
        height: boxes.height + Theme.gapLarge

        Halo { color: "black"; reach: 24 }

        Column {
            id: boxes

            x: Theme.gapLarge
            y: Theme.gapLarge / 2
            width: parent.width - x * 2
            spacing: Theme.gapSmall

            CheckBox { id: mine; objectName: "lobbyMineReady"; key: "LOBBY_YOU_READY"; interactable: false; width: parent.width }
            CheckBox { id: theirs; objectName: "lobbyTheirsReady"; key: "LOBBY_OPPONENT_READY"; interactable: false; width: parent.width }
        }
    }

    PrivatePlayButton {
        id: play

        playButton: playDock
        inactiveText: "LOBBY_PLAY"
        activeText: "LOBBY_NOT_READY"
        width: parent.width
        height: Theme.controlHeight * 1.4
        anchors.bottom: parent.bottom

        QuorinButtonDock { id: playDock; objectName: "lobbyPlayButton"; isPrimary: true; anchors.fill: parent }
    }
}
