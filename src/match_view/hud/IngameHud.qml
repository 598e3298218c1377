import QtQuick
import Quorin.Collection
import Quorin.Engine
import Quorin.Match
import Quorin.MatchView
import Quorin.Ui

// The heads-up display of a match, over the board: the two player panels, the actions and the end of the turn,
// the timers, and the notices of the match's course. Desktop and small screen each have their own action bar.
IngameLayout {
    id: hud

    // Only the action bar of the arrangement in use is made; the other one's fields stay empty.
    endOfTurnButton: wheel.item?.endOfTurn ?? null
    endOfTurnButtonMobile: column.item?.endOfTurn ?? null
    naturalAbilities: wheel.item?.actions ?? null
    naturalAbilitiesMobile: column.item?.actions ?? null
    naturalAbilitiesCanvasGroup: wheel.item?.fader ?? null
    uiNaturalAbilities: wheel
    uiNaturalAbilitiesMobile: column
    landAbilityContainerMobile: column.item?.landContainer ?? null
    opponentTurnMobile: column.item?.opponentTurn ?? null
    opponentTurnText: wheel.item?.opponentTurnText ?? null
    opponentTurnTextMobile: column.item?.opponentTurnText ?? null
    turnButtonAnimator: wheel.item?.turnAnimator ?? null
    noMoreMovesFxNormal: wheel.item?.noMoreMoves ?? null
    noMoreMovesFxMobile: column.item?.noMoreMoves ?? null
    handCardSnapRect: snapZone
    playerGameInfoPanel: playerPanel
    opponentGameInfoPanel: opponentPanel
    playerGameInfoGuiLayout: playerPanel
    opponentGameInfoGuiLayout: opponentPanel
    playerCardBackDock: playerPanel.cardBackDock
    opponentCardBackDock: opponentPanel.cardBackDock
    playerMedalDock: playerPanel.medalDock
    opponentMedalDock: opponentPanel.medalDock
    playerMedalLayout: playerPanel.medal
    opponentMedalLayout: opponentPanel.medal
    playerTimerCanvasGroup: playerVial
    opponentTimerCanvasGroup: opponentVial
    playerTimerOverlay: playerVial.liquid
    opponentTimerOverlay: opponentVial.liquid
    shakeTimerAnimator: shake
    turnTimerText: turnCountdown
    mulliganTimerText: mulliganCountdown
    hurryTimeAudioClip: "sounds/match/timerWarning"
    audioSource: hurry
    timesUpFx: timesUp
    playerLostConnectionLayout: lostConnection
    playerLostConnectionText: lostConnectionText
    gameReconnectionPanel: gameReconnection
    blockEmotesButton: muteEmotes
    emoteContextMenu: emoteMenuOptions
    puzzleRetryButton: retry
    puzzleObjectiveTooltipable: objectiveTooltip
    puzzleRetryFadeToBlackAnimator: fadeToBlack
    puzzleRetryFadeFromBlackAnimator: fadeFromBlack
    emoteMenu: emotes
    emoteMenuLayout: emotes
    historyLog: history
    historyLogLayout: history
    hints: hintLayer
    visibleElementsManager: namedElements
    artifactPuzzlePlace: puzzle

    AudioSource { id: hurry; loop: true }

    // A hand card carried back over the hand returns to it.
    Item { id: snapZone; width: 1100; height: 300 }

    Item {
        x: Theme.gapLarge
        y: Theme.gapLarge
        width: opponentPanel.width
        height: opponentPanel.height

        PlayerPanel {
            id: opponentPanel

            isLocal: false

            // The rival's emotes are muted from the rival's panel.
            IconButton {
                id: muteEmotes

                objectName: "muteEmotesButton"

                size: Theme.isSmall ? 64 : 50
                icon: "speaker"
                x: opponentPanel.width - width - Theme.gap - 6
                y: opponentPanel.height - height / 2
            }
        }

        TurnVial {
            id: opponentVial

            visible: false
            hue: Theme.rivalLight
            rotation: 90
            x: opponentPanel.width / 2 - width / 2
            y: opponentPanel.y + opponentPanel.height + 34 - height / 2
        }
    }

    Item {
        id: playerDock

        x: Theme.gapLarge
        y: hud.height - height - Theme.gapLarge
        width: playerPanel.width
        height: playerPanel.height

        PlayerPanel { id: playerPanel; isLocal: true }
    }

    Item {
        id: wheelDock

        visible: !Theme.isSmall
        width: wheel.width
        height: wheel.height
        anchors { right: parent.right; bottom: parent.bottom; rightMargin: 24; bottomMargin: 36 }

        Loader { id: wheel; active: !Theme.isSmall; sourceComponent: ActionWheel {} }
        KeepsTipsClear {}
    }

    // It rides with the action bar of the arrangement in use, and shows only once a timer runs.
    TurnVial {
        id: playerVial

        parent: Theme.isSmall ? column : wheel
        opacity: 0
        x: -width - Theme.gap
        y: parent.height - height - (Theme.isSmall ? 30 : 20)

        Tooltipable { message: "INGAME_TURN_TIME" }

        // The countdown rides on the vial, wherever the arrangement puts it.
        Label {
            id: turnCountdown

            visible: false
            color: Theme.amberLight
            font { family: Theme.titleFont; pixelSize: Theme.isSmall ? 52 : 40; bold: true }
            style: Text.Raised
            styleColor: Theme.shadow
            anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.top; bottomMargin: Theme.gapSmall }
        }

        Animator {
            id: shake

            Clip { name: "WheelShake"; duration: 0.12; loops: true; Track { target: playerVial; property: "rotation"; values: [0, -4, 4, 0] } }
            Clip { name: "WheelIdle"; duration: 0.1; Track { target: playerVial; property: "rotation"; values: [null, 0] } }
        }
    }

    Item {
        id: columnDock

        visible: Theme.isSmall
        width: column.width
        height: column.height
        anchors { right: parent.right; bottom: parent.bottom; rightMargin: 20; bottomMargin: 30 }

        Loader { id: column; active: Theme.isSmall; sourceComponent: ActionColumn {} }
        KeepsTipsClear {}
    }

    Label {
        id: mulliganCountdown

        visible: false
        color: Theme.amberLight
        font { family: Theme.titleFont; pixelSize: Theme.titleSize; bold: true }
        style: Text.Raised
        styleColor: Theme.shadow
        anchors { horizontalCenter: parent.horizontalCenter; verticalCenter: parent.verticalCenter; verticalCenterOffset: Theme.isSmall ? 470 : 440 }
    }

    Title {
        id: timesUp

        visible: false
        key: "INGAME_TIME_UP"
        color: Theme.danger
        font.pixelSize: 96
        style: Text.Raised
        styleColor: Theme.shadow
        anchors.centerIn: parent

        SequentialAnimation on opacity {
            running: timesUp.visible

            NumberAnimation { from: 0; to: 1; duration: 200 }
            PauseAnimation { duration: 1000 }
            NumberAnimation { to: 0; duration: 500 }
        }
    }

    Panel {
        id: lostConnection

        visible: false
        width: 1000
        height: 120
        edgeTop: Theme.danger
        edgeBottom: Theme.rubyDark
        anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: 40 }

        Row {
            spacing: Theme.gap
            anchors.centerIn: parent

            Icon { icon: "warning"; size: 56; tint: Theme.danger; anchors.verticalCenter: parent.verticalCenter }
            Label {
                id: lostConnectionText

                width: 820
                wrapMode: Text.WordWrap
                anchors.verticalCenter: parent.verticalCenter
            }
        }
    }

    // Below the top bar, beside the history.
    Row {
        spacing: Theme.gap
        anchors { right: parent.right; top: parent.top; rightMargin: Theme.isSmall ? 460 : 130; topMargin: Theme.isSmall ? 160 : 124 }

        Medallion {
            visible: false
            size: Theme.controlHeight
            icon: "flag"
            hue: Theme.seaLight

            Tooltipable { id: objectiveTooltip }
        }

        IconButton { id: retry; visible: false; icon: "refresh"; Tooltipable { message: "INGAME_RETRY_PUZZLE" } }
    }

    Rectangle { id: fadeToBlack; visible: false; color: "black"; anchors.fill: parent; NumberAnimation on opacity { running: fadeToBlack.visible; from: 0; to: 1; duration: 800 } }
    Rectangle { id: fadeFromBlack; visible: false; color: "black"; opacity: 0; anchors.fill: parent; NumberAnimation on opacity { running: fadeFromBlack.visible; from: 1; to: 0; duration: 750 } }

    VisibleElementsManager { id: namedElements; ingameLayout: hud }
    // Below the rival's panel, clear of the banners that open the match.
    OnDemand { id: puzzle; ArtifactPuzzleView { visible: false; anchors { top: parent.top; left: parent.left; topMargin: Theme.isSmall ? 240 : 270; leftMargin: Theme.isSmall ? 40 : Theme.gapLarge } } }
    ObjectivesList { anchors { top: parent.top; left: parent.left; topMargin: Theme.isSmall ? 240 : 190; leftMargin: Theme.gapLarge } }
    BatteryGauge { anchors { top: parent.top; right: parent.right; topMargin: Theme.isSmall ? 62 : 46; rightMargin: Theme.isSmall ? 300 : 210 } }
    // The hints, arrows and flashes beside the tokens and the display's elements: above all that is shown so far, and
    // below what the player opens from here on, whatever hint stands beside it.
    Item { id: elementHints; anchors.fill: parent }
    HistoryColumn { id: history; anchors { right: parent.right; top: parent.top; rightMargin: Theme.isSmall ? 340 : 20; topMargin: Theme.isSmall ? 170 : 130 } }
    ContextMenuPanel { id: emoteMenuOptions }
    // Above the player's panel, at its outer end: a card zoomed from the hand rises beside it.
    EmoteMenuView { id: emotes; visible: false; anchors { left: playerDock.left; bottom: playerDock.top; bottomMargin: Theme.gap } }
    HintLayer { id: hintLayer; z: 100; elementHintDock: elementHints }

    // Drawn over the whole scene, so that it is seen also before the display slides in.
    OnDemand { id: gameReconnection; parent: hud.parent; ReconnectionPanel { visible: false; z: 200 } }
}
