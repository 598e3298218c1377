import QtQuick
import Quorin.Data
import Quorin.Ui

// One friend to invite: the address, the button that sends it, and the mark once it has gone.
Item {
    id: line

    property int number: 1
    readonly property alias field: address
    readonly property alias button: send
    readonly property alias sent: mark

    width: parent ? parent.width : 900
    height: Theme.controlHeight

    Medallion {
        id: badge

        size: Theme.controlHeight * 0.8
        text: line.number
        anchors.verticalCenter: parent.verticalCenter
    }

    TextBox {
        id: address

        objectName: line.number === 1 ? "firstInviteEmail" : "secondInviteEmail"
        icon: "mail"
        placeholder: Loc.tr("EVENT_INVITE_PLACEHOLDER")
        allowsSeparator: false
        height: parent.height
        anchors { left: badge.right; leftMargin: Theme.gap; right: send.left; rightMargin: Theme.gap }
    }

    TextButton {
        id: send

        objectName: line.number === 1 ? "firstInviteSend" : "secondInviteSend"
        key: "EVENT_INVITE_SEND"
        isPrimary: true
        width: Theme.isSmall ? 260 : 200
        height: parent.height
        anchors.right: parent.right
    }

    Rectangle {
        id: mark

        visible: false
        color: Qt.alpha(Theme.slateDark, 0.9)
        radius: Theme.radius
        border { width: Theme.edge; color: Theme.success }
        anchors { fill: send; margins: -2 }

        Row {
            spacing: Theme.gapSmall
            anchors.centerIn: parent

            Icon { icon: "check"; tint: Theme.success; size: Theme.isSmall ? 40 : 32; anchors.verticalCenter: parent.verticalCenter }
            Label { key: "EVENT_INVITE_SENT"; color: Theme.success; font.bold: true; anchors.verticalCenter: parent.verticalCenter }
        }
    }
}
