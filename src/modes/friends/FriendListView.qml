import QtQuick
import Quorin.Data
import Quorin.Engine
import Quorin.Modes
import Quorin.Ui

// The friend list, hanging below the top bar's friends button.
FriendListLayout {
    id: list

    visible: false
    anchors.fill: parent
    addFriendButton: add
    setRecruiterButton: setRecruiter
    moreSettingButton: more
    communityLinkButton: community
    refuseFriendRequestsToggle: refuseRequests
    refuseFriendSpectateToggle: refuseSpectators
    fullBarDock: belowFullBar
    reducedBarDock: belowReducedBar
    optionPanel: panel
    moreSettingPanel: settings
    friendItemTemplate: Component { FriendEntry {} }
    friendInputField: friendName
    recruiterInputField: recruiterName
    recruiterPanel: recruiter
    scrollPanel: entries
    contextMenu: menu

    Item { id: belowReducedBar; x: parent.width - Theme.gap; y: Theme.isSmall ? 136 : 104 }
    Item { id: belowFullBar; x: belowReducedBar.x; y: belowReducedBar.y + Theme.gapSmall }

    Panel {
        id: panel

        objectName: "friendList"
        x: -width
        width: Theme.isSmall ? 720 : 560
        height: list.height - belowFullBar.y - Theme.gapLarge

        Halo { color: "black"; reach: 30 }
        Hitbox { anchors.fill: parent }

        Column {
            id: top

            spacing: Theme.gap
            anchors { left: parent.left; right: parent.right; top: parent.top; margins: Theme.gap * 1.4 }

            Title { key: "FRIENDLIST_TITLE"; font.pixelSize: Theme.headingSize; width: parent.width; elide: Text.ElideRight }

            Row {
                spacing: Theme.gap
                width: parent.width

                TextBox {
                    id: friendName

                    objectName: "friendNameField"
                    icon: "person"
                    placeholder: Loc.tr("FRIENDLIST_ADD_PLACEHOLDER")
                    characterLimit: 12
                    width: parent.width - add.width - Theme.gap
                }
                QuorinButtonDock {
                    id: add

                    objectName: "addFriendButton"
                    textKeyword: "FRIENDLIST_ADD"
                    width: Theme.isSmall ? 200 : 150
                    height: friendName.height
                }
            }
        }

        ScrollPanel {
            id: entries

            anchors {
                left: parent.left; right: parent.right; top: top.bottom; bottom: bottom.top
                margins: Theme.gap * 1.4
            }

            Column { width: parent.width; spacing: Theme.gapSmall }
        }

        Column {
            id: bottom

            spacing: Theme.gap
            anchors { left: parent.left; right: parent.right; bottom: parent.bottom; margins: Theme.gap * 1.4 }

            Column {
                id: recruiter

                visible: false
                spacing: Theme.gapSmall
                width: parent.width

                Label { key: "FRIENDLIST_RECRUITER"; width: parent.width; wrapMode: Text.Wrap; color: Theme.textMuted; font.pixelSize: Theme.smallSize }
                Row {
                    spacing: Theme.gap
                    width: parent.width

                    TextBox {
                        id: recruiterName

                        objectName: "recruiterField"
                        characterLimit: 12
                        width: parent.width - setRecruiter.width - Theme.gap
                    }
                    QuorinButtonDock {
                        id: setRecruiter

                        objectName: "setRecruiterButton"
                        textKeyword: "FRIENDLIST_SET_RECRUITER"
                        width: Theme.isSmall ? 200 : 150
                        height: recruiterName.height
                    }
                }
            }

            Column {
                id: settings

                visible: false
                spacing: Theme.gapSmall
                width: parent.width

                CheckBox { id: refuseRequests; objectName: "refuseRequests"; key: "FRIENDLIST_REFUSE_REQUESTS"; width: parent.width }
                CheckBox { id: refuseSpectators; objectName: "refuseSpectators"; key: "FRIENDLIST_REFUSE_SPECTATORS"; width: parent.width }
                QuorinButtonDock {
                    id: community

                    textKeyword: "FRIENDLIST_COMMUNITY"
                    width: parent.width
                    height: Theme.controlHeight
                }
            }

            QuorinButtonDock {
                id: more

                objectName: "friendSettingsButton"
                textKeyword: "FRIENDLIST_SETTINGS"
                buttonIconSprite: "icons/cog"
                width: parent.width
                height: Theme.controlHeight
            }
        }
    }

    ContextMenuPanel { id: menu }
}
