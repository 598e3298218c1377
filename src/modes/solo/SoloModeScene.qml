import QtQuick
import Quorin.Home
import Quorin.Engine
import Quorin.Modes
import Quorin.Ui

SoloModeSceneLayout {
    sceneCamera: scenery.camera
    canvases: [screen]
    soloModeLayout: screen

    Scenery { id: scenery }

    SoloModeLayout {
        id: screen

        eliteMissionsButton: elite
        replayQuestButton: replay
        laneTemplate: Component { QuestLane {} }
        objectiveTemplate: Component { SoloObjectiveTile {} }
        replayQuestPanel: replayPanel
        replayQuestScrollRect: replayList
        soloObjectivesPanel: objectives
        soloCompletedPanel: completed
        laneDocks: [lane0, lane1, lane2]
        objectiveDocks: [objective0, objective1, objective2]
        anchors.fill: parent

        Row {
            id: lanes

            spacing: Theme.gapLarge
            anchors { left: parent.left; top: parent.top; leftMargin: 60; topMargin: Theme.isSmall ? 168 : 140 }

            Item { id: lane0; objectName: "lane0"; width: 400; height: 660 }
            Item { id: lane1; objectName: "lane1"; width: 400; height: 660 }
            Item { id: lane2; objectName: "lane2"; width: 400; height: 660 }
        }

        Column {
            id: side

            spacing: Theme.gap
            width: parent.width - lanes.x - lanes.width - Theme.gapLarge * 1.5 - 60
            anchors { left: lanes.right; leftMargin: Theme.gapLarge * 1.5; top: lanes.top }

            Item {
                width: parent.width
                height: objectives.visible ? objectives.height : completed.height

                Panel {
                    id: objectives

                    width: parent.width
                    height: objectiveColumn.height + Theme.gapLarge

                    Column {
                        id: objectiveColumn

                        spacing: Theme.gapSmall
                        width: parent.width - Theme.gap * 2
                        anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: Theme.gap }

                        Title { key: "SOLO_OBJECTIVES"; font.pixelSize: Theme.headingSize; width: parent.width; elide: Text.ElideRight }
                        Item { id: objective0; width: parent.width; height: Theme.isSmall ? 120 : 104 }
                        Item { id: objective1; width: parent.width; height: Theme.isSmall ? 120 : 104 }
                        Item { id: objective2; width: parent.width; height: Theme.isSmall ? 120 : 104 }
                    }
                }

                Panel {
                    id: completed

                    visible: false
                    width: parent.width
                    height: 220

                    Column {
                        spacing: Theme.gap
                        width: parent.width - Theme.gapLarge * 2
                        anchors.centerIn: parent

                        Medallion { size: 90; hue: Theme.forest; icon: "check"; anchors.horizontalCenter: parent.horizontalCenter }
                        Label { key: "SOLO_ALL_COMPLETED"; width: parent.width; wrapMode: Text.WordWrap; horizontalAlignment: Text.AlignHCenter }
                    }
                }
            }

            QuorinButtonDock {
                id: replay

                objectName: "replayQuestButton"
                textKeyword: "SOLO_REPLAY_QUEST"
                buttonIconSprite: "icons/replay"
                width: parent.width
                height: Theme.controlHeight
            }

            QuorinButtonDock {
                id: elite

                objectName: "eliteMissionsButton"
                textKeyword: "SOLO_ELITE_MISSIONS"
                width: parent.width
                height: Theme.controlHeight
            }
        }

        Item {
            id: replayPanel

            objectName: "replayQuestPanel"
            visible: false
            anchors { fill: parent; topMargin: Theme.isSmall ? 140 : 112 }

            Hitbox { anchors.fill: parent }
            Rectangle { color: Theme.seaDark; anchors.fill: parent }

            Title {
                id: replayTitle

                key: "SOLO_REPLAY_TITLE"
                anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: Theme.gap }
            }

            ScrollPanel {
                id: replayList

                anchors { left: parent.left; right: parent.right; top: replayTitle.bottom; bottom: parent.bottom; margins: Theme.gapLarge }

                Item { width: replayList.width - Theme.gapLarge }
            }
        }
    }

    // The tutorial's boxes point at the first lane: the quest to beat, and the quests whose rewards it announces.
    // Those two stories go on in the collection, so their lane is shown but not played from.
    ArrowHint { tutorialKeyword: TutorialHint.FIRST_FORMULA_TUTORIAL_HINT_BEAT_YOUR_FIRST_OPPONENT; hintType: TutorialHint.GOT_IT_TEXT_ARROW; elementToHighlight: lane0; arrowAnchor: TutorialHint.MID_RIGHT; textKeyword: "TUTORIAL_BEAT_FIRST_OPPONENT" }
    ArrowHint { tutorialKeyword: TutorialHint.DECK_EDITION_TUTORIAL_NEW_CARD_RECEIVED_GOT_IT; hintType: TutorialHint.GOT_IT_TEXT_ARROW; elementToHighlight: lane0; isHighlightClickable: false; arrowAnchor: TutorialHint.MID_RIGHT; textKeyword: "TUTORIAL_NEW_CARD_RECEIVED" }
    ArrowHint { tutorialKeyword: TutorialHint.SECOND_FORMULA_TUTORIAL_NEW_FORMULA_RECEIVED_GOT_IT; hintType: TutorialHint.GOT_IT_TEXT_ARROW; elementToHighlight: lane0; isHighlightClickable: false; arrowAnchor: TutorialHint.MID_RIGHT; textKeyword: "TUTORIAL_NEW_FORMULA_RECEIVED" }
}
