import QtQuick
import Quorin.SignIn
import Quorin.Engine
import Quorin.Ui

WelcomeLayout {
    id: screen

    tokenConnectionPanel: greeting
    tokenConnectionUserNameText: greeting.titleLabel
    tokenLoginButton: play
    connectWithAnotherAccountButton: otherAccount
    firstConnectionPanel: firstConnection
    preLoginPanelMobile: choice
    newAccountButtonMobile: guest
    alreadyHaveAnAccountButton: haveAccount
    backToGreetingButton: backToGreeting
    loginPanel: form
    userNameInputField: userName
    passwordInputField: password
    firstConnectionLoginButton: signIn
    helpButton: help
    leaveLoginButton: leaveForm
    accountRecoveryLayout: recovery
    backToLoginButton: backToForm
    classicLoginPanel: debugPanel
    serverIpInputField: serverIp
    exitButton: quit
    discordLinkButton: community
    backgroundAnimationToggle: animation
    languageDropdown: language
    errorPanelLayout: error
    updateVersionModalPanel: outdated
    updateVersionText: outdated.label
    outdatedVersionButton: outdated.button
    maintenaceStatusMessagePanel: maintenance
    maintenaceStatusText: maintenance.label
    maintenaceVersionButton: maintenance.button
    serverStatusMessagePanel: news
    serverStatusText: newsText

    Column {
        id: logo

        y: (parent.height - 1080) / 2 + (Theme.isSmall ? 30 : 24)
        anchors.horizontalCenter: parent.horizontalCenter
        spacing: -Theme.gapLarge

        Sprite {
            name: "ui/emblem"
            visible: !Theme.isSmall
            width: 200
            height: width
            anchors.horizontalCenter: parent.horizontalCenter
        }

        Title {
            text: "Quorin"
            style: Text.Raised
            styleColor: Theme.seaDark
            font { pixelSize: Theme.logoSize; letterSpacing: 8 }
        }
    }

    Item {
        id: cards

        anchors { left: parent.left; right: parent.right; top: logo.bottom }

        WelcomeCard {
            id: greeting

            visible: false

            QuorinButtonDock {
                id: play

                textKeyword: "WELCOME_PLAY"
                isPrimary: true
                width: parent.width
                height: Theme.controlHeight * 1.3
            }

            QuorinButtonDock { id: otherAccount; textKeyword: "WELCOME_OTHER_ACCOUNT"; width: parent.width }
        }

        Item {
            id: firstConnection

            width: parent.width

            WelcomeCard {
                id: choice

                titleKey: "WELCOME_TITLE"

                FormText { key: "WELCOME_NEW_PLAYER_TEXT"; color: Theme.textMuted }
                QuorinButtonDock { id: guest; textKeyword: "WELCOME_NEW_ACCOUNT"; isPrimary: true; width: parent.width }
                QuorinButtonDock { id: haveAccount; textKeyword: "WELCOME_HAVE_ACCOUNT"; width: parent.width }
                QuorinButtonDock { id: backToGreeting; textKeyword: "ACCOUNT_FORM_BACK"; width: parent.width }
            }

            WelcomeCard {
                id: form

                visible: false
                titleKey: "WELCOME_SIGN_IN_TITLE"

                FormField { id: userName; key: "ACCOUNT_FORM_USER_NAME" }
                FormField { id: password; key: "ACCOUNT_FORM_PASSWORD"; isPassword: true }
                QuorinButtonDock { id: signIn; textKeyword: "WELCOME_SIGN_IN"; isPrimary: true; width: parent.width }

                FormButtons {
                    QuorinButtonDock { id: leaveForm; textKeyword: "ACCOUNT_FORM_BACK"; width: parent.share }
                    QuorinButtonDock { id: help; textKeyword: "WELCOME_HELP"; width: parent.share }
                }
            }
        }

        AccountRecoveryLayout {
            id: recovery

            visible: false
            width: parent.width
            emailRecoveryButton: recover
            nothingHelpedButton: support

            WelcomeCard {
                titleKey: "RECOVERY_TITLE"

                FormText { key: "RECOVERY_TEXT"; color: Theme.textMuted }
                QuorinButtonDock { id: recover; textKeyword: "RECOVERY_BY_EMAIL"; isPrimary: true; width: parent.width }
                QuorinButtonDock { id: support; textKeyword: "RECOVERY_SUPPORT"; width: parent.width }
                QuorinButtonDock { id: backToForm; textKeyword: "ACCOUNT_FORM_BACK"; width: parent.width }
            }
        }
    }

    Panel {
        id: news

        visible: false
        width: Math.min(520, (parent.width - form.width) / 2 - Theme.gapLarge * 2)
        height: Math.min(520, newsText.height + newsTitle.height + Theme.gap * 3)
        anchors { left: parent.left; leftMargin: Theme.gapLarge; top: cards.top }

        Title { id: newsTitle; key: "WELCOME_NOTICES"; x: Theme.gap * 1.4; y: Theme.gap; font.pixelSize: Theme.headingSize }

        ScrollPanel {
            anchors { fill: parent; margins: Theme.gap; leftMargin: newsTitle.x; topMargin: newsTitle.height + Theme.gap * 1.4 }

            Label { id: newsText; width: parent.width; wrapMode: Text.Wrap; font.pixelSize: Theme.smallSize }
        }
    }

    Panel {
        id: debugPanel

        width: news.width
        height: serverIp.height + Theme.gap * 2
        anchors { right: parent.right; rightMargin: Theme.gapLarge; top: cards.top }

        FormField {
            id: serverIp

            key: "WELCOME_SERVER_ADDRESS"
            icon: "compass"
            width: parent.width - Theme.gap * 2
            anchors.centerIn: parent
        }
    }

    Rectangle {
        id: footer

        height: Theme.controlHeight + Theme.gap * 2
        color: Theme.veil
        anchors { left: parent.left; right: parent.right; bottom: parent.bottom }

        Rectangle { width: parent.width; height: 1; color: Qt.alpha(Theme.gold, 0.4) }

        Row {
            x: Theme.gapLarge
            spacing: Theme.gapLarge
            anchors.verticalCenter: parent.verticalCenter

            DropdownBox { id: language; width: 300; anchors.verticalCenter: parent.verticalCenter }
            CheckBox { id: animation; key: "WELCOME_ANIMATED_BACKGROUND"; anchors.verticalCenter: parent.verticalCenter }
        }

        Row {
            spacing: Theme.gap
            anchors { right: parent.right; rightMargin: Theme.gapLarge; verticalCenter: parent.verticalCenter }

            QuorinButtonDock { id: community; textKeyword: "WELCOME_COMMUNITY"; buttonIconSprite: "icons/chat" }
            QuorinButtonDock { id: quit; textKeyword: "WELCOME_QUIT"; buttonIconSprite: "icons/exit" }
        }
    }

    ErrorPanel {
        id: error

        visible: false
        width: form.width * 1.4
        anchors { horizontalCenter: parent.horizontalCenter; bottom: footer.top; bottomMargin: Theme.gap }
    }

    WelcomeNotice { id: maintenance; titleKey: "WELCOME_MAINTENANCE_TITLE"; icon: "anvil" }
    WelcomeNotice { id: outdated; titleKey: "WELCOME_UPDATE_TITLE"; icon: "refresh" }
}
