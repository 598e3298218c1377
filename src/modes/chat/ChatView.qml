import QtQuick
import Quorin.Data
import Quorin.Engine
import Quorin.Modes
import Quorin.Ui

// The floating private chat, in the lower left corner of every screen out of a match.
ChatLayout {
    id: chat

    chatPanel: window
    chatScrollRect: history
    chatText: lines
    chatTextClicks: windowClicks
    interlocutorField: recipient
    interlocutorText: recipientText
    chatInput: input
    errorPanel: error
    doNotDisturbToggle: quiet
    submitButton: send
    exitChatButton: close
    hintColor: Theme.textMuted
    othersColors: [Theme.choice, Theme.goldLight, Theme.prairie, "#f08ad8", Theme.desert, "#9fb6ff"]
    anchors.fill: parent

    Item {
        id: dock

        x: Theme.gapLarge
        width: Theme.isSmall ? 900 : 720
        height: Theme.isSmall ? 520 : 420
        anchors { bottom: parent.bottom; bottomMargin: Theme.gapLarge }

        Item {
            id: window

            objectName: "chatWindow"
            visible: false
            width: parent.width
            height: parent.height

            Halo { color: "black"; reach: 24 }
            Panel { anchors.fill: parent }
            Hitbox { anchors.fill: parent }
            // A click anywhere on the window, a name in the history or not, puts the cursor in the input.
            MobileFriendlyButton { id: windowClicks }

            Row {
                id: header

                spacing: Theme.gap
                anchors { left: parent.left; right: parent.right; top: parent.top; margins: Theme.gap }

                Icon { icon: "chat"; size: Theme.controlHeight * 0.6; anchors.verticalCenter: parent.verticalCenter }
                Title {
                    key: "CHAT_TITLE"
                    font.pixelSize: Theme.textSize * 1.1
                    width: header.width - x - quiet.width - close.width - Theme.gap * 2
                    elide: Text.ElideRight
                    anchors.verticalCenter: parent.verticalCenter
                }
                CheckBox {
                    id: quiet

                    objectName: "chatDoNotDisturb"
                    key: "CHAT_DO_NOT_DISTURB"
                    anchors.verticalCenter: parent.verticalCenter
                }
                QuorinButtonDock {
                    id: close

                    objectName: "chatClose"
                    buttonIconSprite: "icons/close"
                    autoExpandIconIfNoText: true
                    width: Theme.controlHeight * 0.8
                    height: width
                    anchors.verticalCenter: parent.verticalCenter
                }
            }

            ScrollPanel {
                id: history

                anchors {
                    left: parent.left; right: parent.right; top: header.bottom; bottom: recipient.top
                    margins: Theme.gap
                }

                Item {
                    width: parent.width
                    height: lines.height

                    Label {
                        id: lines

                        objectName: "chatHistory"
                        width: parent.width
                        wrapMode: Text.Wrap
                        font.pixelSize: Theme.smallSize
                    }
                }
            }

            Item {
                id: recipient

                height: Theme.controlHeight * 0.6
                anchors { left: parent.left; right: parent.right; bottom: entry.top; leftMargin: Theme.gap; rightMargin: Theme.gap }

                Label {
                    id: recipientText

                    objectName: "chatRecipient"
                    width: parent.width
                    elide: Text.ElideRight
                    font.pixelSize: Theme.smallSize
                    anchors.verticalCenter: parent.verticalCenter
                }
            }

            Row {
                id: entry

                spacing: Theme.gap
                anchors { left: parent.left; right: parent.right; bottom: parent.bottom; margins: Theme.gap }

                TextBox {
                    id: input

                    objectName: "chatInput"
                    placeholder: Loc.tr("CHAT_PLACEHOLDER")
                    width: entry.width - send.width - Theme.gap
                }
                QuorinButtonDock {
                    id: send

                    objectName: "chatSend"
                    textKeyword: "CHAT_SEND"
                    isPrimary: true
                    width: Theme.isSmall ? 200 : 160
                    height: input.height
                }
            }

            ErrorPanel {
                id: error

                width: parent.width
                anchors.bottom: parent.top
                anchors.bottomMargin: Theme.gapSmall
            }
        }
    }
}
