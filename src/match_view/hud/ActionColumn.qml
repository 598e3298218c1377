import QtQuick
import Quorin.Engine
import Quorin.Match
import Quorin.MatchView
import Quorin.Ui

// The small screen's player actions: a column at the right edge, with the end of the turn below the lands.
Item {
    id: column

    readonly property alias actions: actions
    readonly property alias landContainer: lands
    readonly property alias endOfTurn: endOfTurn
    readonly property alias opponentTurn: opponentTurn
    readonly property alias opponentTurnText: opponentText
    readonly property alias noMoreMoves: noMoreMoves

    width: 300
    height: 820

    NaturalAbilitiesGuiLayout {
        id: actions

        naturalAbilitiesConfig: [prairie.ability, lake.ability, forest.ability, desert.ability, mountain.ability, gain.ability, draw.ability]
        anchors.fill: parent

        GuiNaturalAbilities {
            id: lands

            landNaturalAbility: prairie
            lakeNaturalAbility: lake
            forestNaturalAbility: forest
            desertNaturalAbility: desert
            mountainNaturalAbility: mountain
            width: parent.width
            height: 560

            // The slate goes with the land buttons, so that the end of the turn never stands under an empty one.
            Panel { width: parent.width; height: buttons.height + 72; radius: 40; opacity: 0.92 }

            // Each time the actions come back, their faces light up one after another; the buttons keep their
            // places and take clicks throughout.
            NaturalAbilitiesActivationDelay {
                abilities: [prairie.face, forest.face, lake.face, mountain.face, desert.face, draw.face, gain.face]
                initialDelayOnActivation: 0.1
                activationDelay: 0.05
            }

            Grid {
                id: buttons

                columns: 2
                spacing: 20
                anchors { top: parent.top; topMargin: 36; horizontalCenter: parent.horizontalCenter }

                ActionButton { id: prairie; label: "createPrairie"; objectName: "createPrairieButtonSmall"; icon: "prairie"; hue: Qt.darker(Theme.prairie, 1.9) }
                ActionButton { id: forest; label: "createForest"; objectName: "createForestButtonSmall"; icon: "forest"; hue: Qt.darker(Theme.forest, 1.9) }
                ActionButton { id: lake; label: "createLake"; objectName: "createLakeButtonSmall"; icon: "lake"; hue: Qt.darker(Theme.lake, 1.9) }
                ActionButton { id: mountain; label: "createMountain"; objectName: "createMountainButtonSmall"; icon: "mountain"; hue: Qt.darker(Theme.mountain, 1.9) }
                ActionButton { id: desert; label: "createDesert"; objectName: "createDesertButtonSmall"; icon: "desert"; hue: Qt.darker(Theme.desert, 1.9) }
                ActionButton { id: draw; label: "draw"; objectName: "drawButtonSmall"; icon: "cards"; hue: Theme.steelDark }
                ActionButton { id: gain; label: "quorinGain"; objectName: "quorinGainButtonSmall"; icon: "quorin"; hue: Theme.seaLight }
            }
        }
    }

    // Shown and hidden as a whole with the end-turn button.
    Item {
        width: parent.width
        height: 260
        anchors.bottom: parent.bottom

        Item {
            anchors.fill: parent

            GuiEndOfTurn {
                id: endOfTurn

                highlightButton: endButton
                ability: skip
                width: 230
                height: 230
                anchors.centerIn: parent

                Clickable {
                    id: endButton

                    objectName: "endTurnButtonSmall"
                    interactable: enabled
                    anchors.fill: parent

                    RoundFace { control: endButton; baseHue: Theme.amberDark }
                    OfferRing { anchors.fill: parent; isOffered: endButton.enabled }
                    Label {
                        key: "INGAME_END_TURN"
                        color: endButton.enabled ? Theme.ink : Theme.steelLight
                        width: parent.width * 0.7
                        wrapMode: Text.WordWrap
                        horizontalAlignment: Text.AlignHCenter
                        font { family: Theme.titleFont; pixelSize: 44; bold: true }
                        anchors.centerIn: parent
                    }

                    SkipAbility { id: skip; HighlightGuiComponent { gameEntity: skip; button: endButton } }
                }

                Rectangle {
                    id: noMoreMoves

                    anchors { fill: parent; margins: -16 }
                    radius: width / 2
                    color: "transparent"
                    border { width: 6; color: Theme.amberLight }
                }
            }
        }
    }

    Item {
        id: opponentTurn

        anchors.fill: parent

        Panel { anchors.fill: parent; radius: 40; edgeTop: Theme.rivalLight; edgeBottom: Theme.rivalDark; faceTop: Theme.rivalDark; faceBottom: Theme.slateDark }

        Icon { icon: "hourglass"; size: 80; tint: Theme.rivalLight; anchors { horizontalCenter: parent.horizontalCenter; verticalCenter: parent.verticalCenter; verticalCenterOffset: -120 } }

        Item {
            id: opponentText

            width: parent.width * 0.8
            height: parent.height
            anchors.centerIn: parent

            Label {
                anchors.centerIn: parent
                key: "INGAME_OPPONENT_TURN"
                width: parent.width
                wrapMode: Text.WordWrap
                horizontalAlignment: Text.AlignHCenter
                font { family: Theme.titleFont; pixelSize: Theme.headingSize; bold: true }
            }
        }
    }

    // What the wheel's centre says on the desktop: a turn begins with one of these actions. It stands where the end
    // of the turn will, below the lands.
    Label {
        objectName: "chooseActionSmall"
        visible: lands.visible && !opponentTurn.visible
        key: "INGAME_CHOOSE_ACTION"
        width: parent.width
        wrapMode: Text.WordWrap
        horizontalAlignment: Text.AlignHCenter
        font { family: Theme.titleFont; pixelSize: Theme.headingSize; bold: true }
        style: Text.Raised
        styleColor: Theme.shadow
        anchors { verticalCenter: parent.bottom; verticalCenterOffset: -130; horizontalCenter: parent.horizontalCenter }
    }
}
