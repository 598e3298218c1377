import QtQuick
import Quorin.Economy
import Quorin.Engine
import Quorin.Ui

// The community events: the moon egg on its reef, and the invitations to friends when such an event runs.
CommunityEventSceneLayout {
    id: root

    sceneCamera: scenery.camera
    eggHatchingEventLayout: eggScreen
    inviteYourFriendEventLayout: inviteScreen
    eggTab: eggTabButton
    inviteTab: inviteTabButton
    tabs: tabRow

    Scenery {
        id: scenery

        isAnimated: true
        dim: 0.25

        EggNest { id: nest; x: 960; y: 640; visible: eggScreen.visible; isEmpty: eggScreen.hasEgg }
    }

    EggHatchingEventLayout {
        id: eggScreen

        sceneAnimator: nest.animator
        continueButton: lookCloser
        backButton: stepBack
        hatchButton: hatch
        firstPartPanel: eggIntro
        secondPartPanel: eggClose
        eventText: eggText
        eventCountdownText: eggCountdown
        errorPanel: eggError
        toSubjectTravellingTime: 1.2
        fromSubjectTravellingTime: 1.2
        hatchAnimationDuration: 2.6
        anchors.fill: parent

        EventCard {
            id: eggIntro

            titleKey: "EVENT_EGG_HATCHING_TITLE"
            anchors { left: parent.left; leftMargin: Theme.gapLarge * 1.5; verticalCenter: parent.verticalCenter; verticalCenterOffset: Theme.gapLarge }

            Label { id: eggText; width: parent.width; wrapMode: Text.Wrap }
            Label { id: eggCountdown; visible: false; color: Theme.amberLight; font.pixelSize: Theme.smallSize; font.bold: true }
            TextButton { id: lookCloser; objectName: "eventContinueButton"; key: "EVENT_LOOK_CLOSER"; isPrimary: true; width: parent.width }
        }

        EventCard {
            id: eggClose

            visible: false
            titleKey: eggScreen.hasEgg ? "EVENT_EGG_EMPTY_NEST_TITLE" : "EVENT_EGG_CLOSE_TITLE"
            anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: Theme.gapLarge }

            Label {
                objectName: "eggCloseText"
                key: eggScreen.hasEgg ? "EVENT_EGG_EMPTY_NEST_TEXT" : nest.crack >= 1 ? "EVENT_EGG_HATCHED_TEXT" : "EVENT_EGG_CLOSE_TEXT"
                width: parent.width
                wrapMode: Text.Wrap
                horizontalAlignment: Text.AlignHCenter
            }
            Row {
                spacing: Theme.gap
                anchors.horizontalCenter: parent.horizontalCenter

                TextButton { id: stepBack; objectName: "eventBackButton"; key: "EVENT_STEP_BACK"; icon: "back"; width: Theme.isSmall ? 380 : 300 }
                TextButton { id: hatch; objectName: "eggHatchButton"; key: "EVENT_HATCH"; icon: "sparkles"; isPrimary: true; visible: false; width: Theme.isSmall ? 380 : 300 }
            }
        }

        ErrorPanel { id: eggError; width: Theme.isSmall ? 1000 : 760; anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: 150 } }
    }

    InviteYourFriendEventLayout {
        id: inviteScreen

        visible: false
        continueButton: toInvites
        backButton: fromInvites
        firstPartPanel: inviteIntro
        secondPartPanel: inviteForm
        eventText: inviteText
        eventCountdownText: inviteCountdown
        errorPanel: inviteError
        questLayout: quest
        firstEmailInputField: firstLine.field
        secondEmailInputField: secondLine.field
        firstButton: firstLine.button
        secondButton: secondLine.button
        secondLockPanel: secondLock
        firstSentPanel: firstLine.sent
        secondSentPanel: secondLine.sent
        toSubjectTravellingTime: 0.3
        fromSubjectTravellingTime: 0.3
        anchors.fill: parent

        EventCard {
            id: inviteIntro

            titleKey: "EVENT_INVITE_TITLE"
            width: Theme.isSmall ? 1180 : 980
            anchors { centerIn: parent; verticalCenterOffset: Theme.gapLarge }

            Label { id: inviteText; key: "EVENT_INVITE_TEXT"; width: parent.width; wrapMode: Text.Wrap }
            DailyQuestRow { id: quest; hasReroll: false }
            Label { id: inviteCountdown; visible: false; color: Theme.amberLight; font.pixelSize: Theme.smallSize; font.bold: true }
            TextButton { id: toInvites; objectName: "inviteContinueButton"; key: "EVENT_INVITE_OPEN"; icon: "mail"; isPrimary: true; width: parent.width }
        }

        EventCard {
            id: inviteForm

            visible: false
            titleKey: "EVENT_INVITE_FORM_TITLE"
            width: Theme.isSmall ? 1180 : 980
            anchors { centerIn: parent; verticalCenterOffset: Theme.gapLarge }

            InviteLine { id: firstLine; number: 1 }
            Item {
                width: parent.width
                height: secondLine.height

                // Nothing of the line shows through its lock.
                InviteLine { id: secondLine; number: 2; visible: !secondLock.visible }
                Rectangle {
                    id: secondLock

                    objectName: "secondInviteLock"
                    color: Qt.alpha(Theme.slateDark, 0.92)
                    radius: Theme.radius
                    anchors.fill: parent

                    Hitbox { anchors.fill: parent }
                    Row {
                        spacing: Theme.gap
                        anchors.centerIn: parent

                        Icon { icon: "lock"; tint: Theme.gold; size: Theme.isSmall ? 44 : 36; anchors.verticalCenter: parent.verticalCenter }
                        Label { key: "EVENT_INVITE_LOCKED"; color: Theme.textMuted; anchors.verticalCenter: parent.verticalCenter }
                    }
                }
            }
            TextButton { id: fromInvites; objectName: "inviteBackButton"; key: "EVENT_STEP_BACK"; icon: "back"; width: Theme.isSmall ? 380 : 300 }
        }

        ErrorPanel { id: inviteError; width: Theme.isSmall ? 1000 : 760; anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: 150 } }
    }

    Row {
        id: tabRow

        visible: false
        spacing: Theme.gapSmall
        anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: (Theme.isSmall ? 132 : 102) * 0.2 }

        ToggleGroup { id: eventTabs }
        TabToggle { id: eggTabButton; objectName: "eggEventTab"; key: "EVENT_TAB_EGG"; icon: "sparkles"; group: eventTabs; isOn: true }
        TabToggle { id: inviteTabButton; objectName: "inviteEventTab"; key: "EVENT_TAB_INVITE"; icon: "mail"; group: eventTabs }
    }
}
