import QtQuick
import Quorin.Data
import Quorin.Engine
import Quorin.Modes
import Quorin.Ui

// The lobby screen: the two seats on the left, the members on the right, the moderator's controls below.
PrivateLobbySetupLayout {
    id: setup

    readonly property real panelTop: Theme.isSmall ? 160 : 128

    readyButton: ready
    player1EmblemDock: seat1.dock
    player2EmblemDock: seat2.dock
    lobyType: kind
    playersListPanel: members
    playersPickingDecksPanel: picking
    playersInGamePanel: inGame
    accountListItemTemplate: Component { LobbyMemberRow {} }
    separatorTemplate: Component { Divider { width: members.width } }
    contextMenu: menu
    player1TournamentWins: seat1.wins
    player2TournamentWins: seat2.wins
    tournamentSettingsPanel: tournament
    matchesFormatDropdown: format
    useTimebankToggle: timebank
    player1WinnerPanel: seat1.winner
    player2WinnerPanel: seat2.winner
    anchors.fill: parent

    component Seat: Panel {
        id: seat

        property alias dock: emblem
        property alias wins: winCount
        property alias winner: laurels
        property string key
        property string seatName

        width: (seats.width - Theme.gapLarge) / 2
        height: seats.height

        Halo { color: "black"; reach: 24 }

        Label {
            id: caption

            key: seat.key
            color: Theme.goldLight
            font { family: Theme.titleFont; pixelSize: Theme.headingSize; bold: true }
            anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: Theme.gap }
        }
        Item {
            id: emblem

            width: Math.min(parent.width * 0.6, parent.height * 0.5)
            height: width
            anchors.centerIn: parent
        }
        Label {
            id: winCount

            objectName: seat.seatName + "Wins"
            visible: false
            font { pixelSize: Theme.titleSize; bold: true }
            anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: Theme.gap }
        }
        Column {
            id: laurels

            objectName: seat.seatName + "Winner"
            visible: false
            anchors { horizontalCenter: emblem.horizontalCenter; bottom: emblem.top }

            Label {
                key: "LOBBY_SERIES_WINNER"
                color: Theme.goldLight
                font { pixelSize: Theme.smallSize; bold: true }
                anchors.horizontalCenter: parent.horizontalCenter
            }
            Icon {
                icon: "laurels"
                tint: Theme.goldLight
                size: emblem.width * 0.3
                anchors.horizontalCenter: parent.horizontalCenter
            }
        }
    }

    Title {
        id: kind

        objectName: "lobbyKind"
        font.pixelSize: Theme.titleSize
        anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: setup.panelTop - Theme.gapLarge * 2 }
    }

    Row {
        id: seats

        x: Theme.gapLarge * 2
        y: setup.panelTop + Theme.gapLarge
        width: setup.width * 0.5 - Theme.gapLarge * 3
        height: setup.height - y - controls.height - Theme.gapLarge * 3
        spacing: Theme.gapLarge

        Seat { id: seat1; key: "LOBBY_PLAYER_1_STATUS"; seatName: "lobbySeat1" }
        Seat { id: seat2; key: "LOBBY_PLAYER_2_STATUS"; seatName: "lobbySeat2" }
    }

    Panel {
        id: memberPanel

        x: setup.width * 0.5 + Theme.gapLarge
        y: seats.y
        width: setup.width - x - Theme.gapLarge * 2
        height: seats.height

        Halo { color: "black"; reach: 24 }

        ScrollPanel {
            anchors {
                left: parent.left; right: parent.right; top: parent.top; bottom: notices.top
                margins: Theme.gap
            }

            Column { id: members; objectName: "lobbyMembers"; width: parent.width; spacing: Theme.gapSmall }
        }

        // What the lobby waits for, under its members.
        Item {
            id: notices

            height: picking.visible || inGame.visible ? Math.max(picking.height, inGame.height) + Theme.gap : 0
            anchors { left: parent.left; right: parent.right; bottom: parent.bottom; margins: Theme.gap }

            Label {
                id: picking

                objectName: "lobbyPickingDecks"
                key: "LOBBY_PLAYERS_PICKING_DECKS"
                visible: false
                color: Theme.choice
                width: parent.width
                wrapMode: Text.Wrap
                horizontalAlignment: Text.AlignHCenter
                anchors.bottom: parent.bottom
            }
            Label {
                id: inGame

                key: "LOBBY_PLAYERS_IN_GAME"
                visible: false
                color: Theme.amberLight
                width: parent.width
                wrapMode: Text.Wrap
                horizontalAlignment: Text.AlignHCenter
                anchors.bottom: parent.bottom
            }
        }
    }

    // Under the seats, so that the friend list, which opens on the right, never hides it.
    QuorinButtonDock {
        id: ready

        objectName: "lobbyReadyButton"
        textKeyword: "LOBBY_READY"
        isPrimary: true
        width: Math.min(seats.width, Theme.isSmall ? 520 : 420)
        height: Theme.controlHeight * 1.3
        anchors { horizontalCenter: seats.horizontalCenter; bottom: parent.bottom; bottomMargin: Theme.gapLarge * 1.5 }
    }

    // Under the members: the series of a tournament lobby.
    Item {
        id: controls

        x: memberPanel.x
        width: memberPanel.width
        height: ready.height
        anchors { bottom: parent.bottom; bottomMargin: Theme.gapLarge * 1.5 }

        Row {
            id: tournament

            visible: false
            height: parent.height
            spacing: Theme.gap
            anchors.horizontalCenter: parent.horizontalCenter

            Label { id: seriesCaption; key: "LOBBY_MATCHES_FORMAT"; anchors.verticalCenter: parent.verticalCenter }
            DropdownBox {
                id: format

                objectName: "lobbyFormat"
                // As wide as the row leaves it, so that the longest option of a language still reads whole.
                width: Math.min(480, controls.width - seriesCaption.width - timebank.width - tournament.spacing * 2)
                anchors.verticalCenter: parent.verticalCenter
                options: [Loc.tr("LOBBY_FORMAT_NONE"), Loc.tr("LOBBY_FORMAT_1"), Loc.tr("LOBBY_FORMAT_3"), Loc.tr("LOBBY_FORMAT_5")]
            }
            CheckBox { id: timebank; objectName: "lobbyTimebank"; key: "LOBBY_USE_TIMEBANK"; anchors.verticalCenter: parent.verticalCenter }
        }
    }

    ContextMenuPanel { id: menu }
}
