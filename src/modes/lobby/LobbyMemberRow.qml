import QtQuick
import Quorin.Engine
import Quorin.Modes
import Quorin.Ui

// One member of the lobby. The moderator opens its menu with a click.
LobbyAccountListItem {
    id: row

    rowButton: button
    moderatorPanel: crown
    accountName: name
    accountStatus: role
    avatarImage: avatar
    suggestionPanel: suggestion
    acceptSuggestionButton: accept
    refuseSuggestionButton: refuse
    statusPanel: presence
    statusPanelText: presenceText
    width: parent ? parent.width : 600
    height: Theme.controlHeight * 1.4

    Clickable {
        id: button

        objectName: "lobbyMember"
        anchors.fill: parent

        ButtonFace { control: button }
    }

    Well {
        id: frame

        x: Theme.gap
        width: row.height - Theme.gap * 1.2
        height: width
        anchors.verticalCenter: parent.verticalCenter

        // A member without an avatar of his own is a wayfarer; an empty seat shows no one.
        Sprite { objectName: "lobbyMemberWayfarer"; name: "ui/wayfarer"; visible: name.text !== ""; anchors { fill: parent; margins: 3 } }
        Sprite { id: avatar; name: row.avatarSprite; visible: false; anchors { fill: parent; margins: 3 } }
    }

    Icon {
        id: crown

        icon: "crown"
        tint: Theme.goldLight
        size: Theme.controlHeight * 0.5
        visible: false
        anchors { left: frame.left; top: frame.top; margins: -Theme.gapSmall }
    }

    Column {
        x: frame.x + frame.width + Theme.gap
        width: row.width - x - (suggestion.visible ? suggestion.width : presence.visible ? presence.width : 0) - Theme.gap * 2
        anchors.verticalCenter: parent.verticalCenter

        Label { id: name; width: parent.width; elide: Text.ElideRight; font { pixelSize: Theme.textSize; bold: true } }
        Label { id: role; width: parent.width; elide: Text.ElideRight; color: Theme.textMuted; font.pixelSize: Theme.smallSize }
    }

    Row {
        id: suggestion

        visible: false
        spacing: Theme.gapSmall
        anchors { right: parent.right; rightMargin: Theme.gap; verticalCenter: parent.verticalCenter }

        QuorinButtonDock { id: accept; objectName: "acceptSuggestion"; buttonIconSprite: "icons/check"; autoExpandIconIfNoText: true; width: Theme.controlHeight * 0.9; height: width }
        QuorinButtonDock { id: refuse; objectName: "refuseSuggestion"; buttonIconSprite: "icons/close"; isDanger: true; autoExpandIconIfNoText: true; width: Theme.controlHeight * 0.9; height: width }
    }

    Item {
        id: presence

        visible: false
        width: Math.min(presenceText.implicitWidth, row.width * 0.35)
        height: presenceText.height
        anchors { right: parent.right; rightMargin: Theme.gap; verticalCenter: parent.verticalCenter }

        Label { id: presenceText; width: parent.width; elide: Text.ElideRight; color: Theme.amberLight; font.pixelSize: Theme.smallSize }
    }
}
