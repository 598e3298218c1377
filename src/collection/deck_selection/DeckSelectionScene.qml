import QtQuick
import Quorin.Collection
import Quorin.Engine
import Quorin.Home
import Quorin.Modes
import Quorin.Ui

DeckSelectionSceneLayout {
    sceneCamera: scenery.camera
    canvases: [selection]
    deckSelectionLayout: selection
    privateLobbyDeckLayout: lobbyDeck

    Scenery { id: scenery }

    // A search mode. The chosen one is the one that cannot be clicked, and it wears the look of a tab that is on.
    component ModeTab: Clickable {
        id: tab

        property string key
        readonly property alias label: faceCaption.label
        property real captionSize: Theme.titleSize

        hoverSound: "sounds/ui/hover"
        implicitHeight: Theme.controlHeight

        ButtonFace {
            id: face

            visible: tab.interactable
            control: tab

            Caption { id: faceCaption; key: tab.key; color: face.captionColor; label.font.pixelSize: tab.captionSize }
        }
        TabToggle { visible: !tab.interactable; enabled: false; isOn: true; key: tab.key; label.font.pixelSize: tab.captionSize; anchors.fill: parent }
    }

    DeckSelectionLayout {
        id: selection

        readonly property real panelTop: Theme.isSmall ? 160 : 128

        practiceModeButton: practiceTab
        casualModeButton: casualTab
        rankedModeButton: rankedTab
        deckLayoutTemplate: Component { DeckTile {} }
        decksScrollPanel: decks
        constructedModePanel: modes
        medalLayout: medal
        constructedPlayButton: searchButton
        soloPlayButton: soloButton
        practicePlayButton: practiceButton
        privatePlayButton: lobbyDeck.playButtonItem
        tournamentModePanel: tournament
        tournamentSignUpButton: signUp
        tournamentDiscardDecksButton: discard
        anchors.fill: parent

        Panel {
            id: deckPanel

            x: Theme.gapLarge
            y: selection.panelTop
            width: parent.width - side.width - Theme.gapLarge * 3
            height: parent.height - y - Theme.gapLarge

            Halo { color: "black"; reach: 24 }

            Title {
                id: heading

                key: "DECK_SELECTION_TITLE"
                font.pixelSize: Theme.headingSize
                anchors { left: parent.left; top: parent.top; margins: Theme.gap; leftMargin: Theme.gapLarge }
            }

            ScrollPanel {
                id: decks

                objectName: "decks"
                anchors { fill: parent; margins: Theme.gap; topMargin: heading.height + Theme.gap * 2 }

                Flow {
                    width: parent.width
                    padding: Theme.gap
                    spacing: Theme.gapLarge
                }
            }
        }

        Column {
            id: side

            width: Theme.isSmall ? 560 : 480
            spacing: Theme.gapLarge
            // Below the search indicators, which hang from the top bar.
            anchors { right: parent.right; rightMargin: Theme.gapLarge; top: parent.top; topMargin: selection.panelTop + Theme.controlHeight + Theme.gap }

            Panel {
                id: modes

                width: parent.width
                height: modeColumn.height + Theme.gapLarge
                visible: false

                Halo { color: "black"; reach: 24 }

                OutgameHintDock {
                    hintKeyword: OutgameHintManager.FIRST_TIME_BATTLE_SCREEN
                    textKey: "HINT_FIRST_TIME_BATTLE_SCREEN"
                    arrowAnchor: TutorialHint.BOTTOM_CENTER
                    hintTemplate: Component { HintTextArrowView {} }
                    z: 10
                    anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom }
                }

                Column {
                    id: modeColumn

                    y: Theme.gap
                    width: parent.width
                    spacing: Theme.gap

                    Row {
                        spacing: Theme.gapSmall
                        anchors.horizontalCenter: parent.horizontalCenter

                        ModeTab { id: rankedTab; objectName: "rankedMode"; key: "SEARCH_MODE_RANKED"; implicitWidth: (modes.width - Theme.gap * 3) / 3; captionSize: tabCaptions.size }
                        ModeTab { id: casualTab; objectName: "casualMode"; key: "SEARCH_MODE_CASUAL"; implicitWidth: rankedTab.implicitWidth; captionSize: tabCaptions.size }
                        ModeTab { id: practiceTab; objectName: "practiceMode"; key: "SEARCH_MODE_PRACTICE"; implicitWidth: rankedTab.implicitWidth; captionSize: tabCaptions.size }

                        EvenCaptions { id: tabCaptions; labels: [rankedTab.label, casualTab.label, practiceTab.label] }
                    }

                    RankMedal { id: medal; anchors.horizontalCenter: parent.horizontalCenter }

                    Title {
                        text: selection.modeText
                        font.pixelSize: Theme.headingSize
                        horizontalAlignment: Text.AlignHCenter
                        wrapMode: Text.Wrap
                        width: parent.width - Theme.gapLarge * 2
                        anchors.horizontalCenter: parent.horizontalCenter
                    }
                }
            }

            Column {
                id: tournament

                visible: false
                width: parent.width
                spacing: Theme.gap

                QuorinButtonDock { id: signUp; objectName: "tournamentSignUp"; width: parent.width; height: Theme.controlHeight }
                QuorinButtonDock { id: discard; objectName: "tournamentDiscard"; textKeyword: "TOURNAMENT_DISCARD_DECKS"; isDanger: true; width: parent.width; height: Theme.controlHeight }
            }
        }

        LobbyDeckPanel {
            id: lobbyDeck

            anchors { right: parent.right; bottom: parent.bottom; margins: Theme.gapLarge }
        }

        Item {
            width: side.width
            height: Theme.controlHeight * 1.4
            anchors { right: parent.right; bottom: parent.bottom; margins: Theme.gapLarge }

            PublicPlayButton {
                id: searchButton

                playButton: searchDock
                inactiveText: "DECK_SELECTION_SEARCH"
                activeText: "DECK_SELECTION_CANCEL_SEARCH"
                visible: false
                anchors.fill: parent

                QuorinButtonDock { id: searchDock; objectName: "searchButton"; isPrimary: true; anchors.fill: parent }
            }

            SoloPlayButton {
                id: soloButton

                playButton: soloDock
                visible: false
                anchors.fill: parent

                QuorinButtonDock { id: soloDock; objectName: "soloPlayButton"; textKeyword: "DECK_SELECTION_PLAY"; isPrimary: true; anchors.fill: parent }
            }

            PracticePlayButton {
                id: practiceButton

                playButton: practiceDock
                visible: false
                anchors.fill: parent

                QuorinButtonDock { id: practiceDock; objectName: "practiceButton"; textKeyword: "DECK_SELECTION_PRACTICE"; isPrimary: true; anchors.fill: parent }
            }
        }
    }

    ArrowHint { tutorialKeyword: TutorialHint.BATTLE_TUTORIAL_PRACTICE_MODE_HINT; hintType: TutorialHint.GOT_IT_TEXT_ARROW; elementToHighlight: practiceTab; textKeyword: "TUTORIAL_PRACTICE_MODE" }
    ArrowHint { tutorialKeyword: TutorialHint.BATTLE_TUTORIAL_CASUAL_MODE_HINT; hintType: TutorialHint.GOT_IT_TEXT_ARROW; elementToHighlight: casualTab; textKeyword: "TUTORIAL_CASUAL_MODE" }
    ArrowHint { tutorialKeyword: TutorialHint.BATTLE_TUTORIAL_RANKED_MODE_HINT; hintType: TutorialHint.GOT_IT_TEXT_ARROW; elementToHighlight: rankedTab; textKeyword: "TUTORIAL_RANKED_MODE" }
    TutorialElementHook { tutorialHints: [chooseMode] }
    GotItHint { id: chooseMode; tutorialKeyword: TutorialHint.BATTLE_TUTORIAL_CHOOSE_MODE_GOT_IT; textKeyword: "TUTORIAL_CHOOSE_MODE" }
}
