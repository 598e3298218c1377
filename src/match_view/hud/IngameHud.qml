import QtQuick
import Quorin.Match
import Quorin.MatchView

IngameLayout {
    endOfTurnButton: endOfTurn
    naturalAbilities: actions
    handCardSnapRect: snapZone

    Item { id: snapZone; width: 1100; height: 300 }

    NaturalAbilitiesGuiLayout {
        id: actions

        width: 340; height: 340
        anchors { right: parent.right; bottom: parent.bottom; margins: 36 }

        Repeater {
            model: ["createPrairie", "createLake", "createForest", "createDesert", "createMountain", "quorinGain", "draw"]

            NaturalAbility { required property string modelData; objectName: modelData }
        }
    }

    GuiEndOfTurn {
        id: endOfTurn

        ability: skip
        anchors.fill: actions

        SkipAbility { id: skip }
    }
}
