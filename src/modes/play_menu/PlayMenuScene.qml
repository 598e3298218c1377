import QtQuick
import Quorin.Engine
import Quorin.Home
import Quorin.Modes
import Quorin.Ui

PlayMenuSceneLayout {
    sceneCamera: scenery.camera
    canvases: [menu]

    Scenery { id: scenery }

    PlayMenuLayout {
        id: menu

        soloButton: solo
        battleButton: battle
        pandoraButton: pandora
        pandoraDisabledPanel: lock
        anchors.fill: parent

        Row {
            spacing: Theme.gapLarge * 1.5
            anchors { centerIn: parent; verticalCenterOffset: Theme.isSmall ? 60 : 45 }

            PlayMenuDoor { id: solo; objectName: "soloButton"; textKeyword: "PLAY_MENU_SOLO"; buttonIconSprite: "play/solo" }
            PlayMenuDoor { id: battle; objectName: "battleButton"; textKeyword: "PLAY_MENU_BATTLE"; buttonIconSprite: "play/battle" }

            Item {
                width: pandora.width
                height: pandora.height

                PlayMenuDoor { id: pandora; objectName: "pandoraButton"; textKeyword: "PLAY_MENU_PANDORA"; buttonIconSprite: "play/riridud" }

                Item {
                    id: lock

                    visible: false
                    anchors.fill: parent

                    Rectangle { color: Theme.veil; radius: Theme.radius; anchors.fill: parent }

                    Column {
                        spacing: Theme.gap
                        anchors.centerIn: parent

                        Icon { icon: "lock"; size: 120; tint: Theme.textMuted; anchors.horizontalCenter: parent.horizontalCenter }
                        Label { text: menu.pandoraLevelText; font.bold: true; anchors.horizontalCenter: parent.horizontalCenter }
                    }
                }
            }
        }

        ArrowHint { tutorialKeyword: TutorialHint.FIRST_FORMULA_TUTORIAL_HIT_PLAY_SOLO_BUTTON; elementToHighlight: solo; arrowAnchor: TutorialHint.TOP_CENTER; textKeyword: "TUTORIAL_HIT_SOLO" }
    }
}
