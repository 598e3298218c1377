import QtQuick
import Quorin.App
import Quorin.SignIn
import Quorin.Engine
import Quorin.Modes
import Quorin.Ui

PrologueSceneLayout {
    // A place for one quest tile, shown at two thirds of its size.
    component PrologueStop: Item {
        readonly property alias dock: place

        width: place.width * place.scale
        height: place.height * place.scale

        Item { id: place; width: 380; height: 540; scale: 0.66; transformOrigin: Item.TopLeft }
    }

    sceneCamera: scenery.camera
    canvases: [chapter]

    Scenery {
        id: scenery

        isAnimated: true
        dim: 0.2

        Archipelago { scenery: scenery; x: 960; y: 500 }
    }

    // The five quests of the prologue along the way across the islands.
    PrologueChapterLayout {
        id: chapter

        questDockLayouts: [
            { questModelId: 1, dock: stop1.dock }, { questModelId: 2, dock: stop2.dock }, { questModelId: 3, dock: stop3.dock },
            { questModelId: 4, dock: stop4.dock }, { questModelId: 5, dock: stop5.dock }
        ]
        anchors.fill: parent

        Title {
            id: heading

            key: "PROLOGUE_TITLE"
            font.pixelSize: Theme.logoSize * 0.6
            anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: Theme.isSmall ? 150 : 124 }
        }
        Label {
            key: "PROLOGUE_SUBTITLE"
            color: Theme.textMuted
            anchors { horizontalCenter: parent.horizontalCenter; top: heading.bottom }
        }

        Rectangle {
            height: 6
            radius: 3
            color: Theme.goldDark
            opacity: 0.6
            anchors { left: path.left; right: path.right; verticalCenter: path.verticalCenter; margins: 120 }
        }

        Row {
            id: path

            spacing: 26
            anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: Theme.isSmall ? 330 : 300 }

            PrologueStop { id: stop1 }
            PrologueStop { id: stop2; y: 60 }
            PrologueStop { id: stop3 }
            PrologueStop { id: stop4; y: 60 }
            PrologueStop { id: stop5 }
        }
    }

    AskSkipTutorialPrompt { anchors { left: parent.left; bottom: parent.bottom; margins: Theme.gapLarge } }
}
