import QtQuick
import Quorin.Engine
import Quorin.Match
import Quorin.MatchView
import Quorin.Ui

// The desktop's player actions: seven buttons on a ring around the turn button.
// The turn button shows "Opponent's turn" on one face and the end of the turn on the other.
Item {
    id: wheel

    // 0 shows the opponent's face, 1 the player's; the player's face holds the end-turn button or the action prompt.
    property real turnSide: 0
    property bool isEndOfTurn: false
    readonly property alias actions: actions
    readonly property alias fader: fader
    readonly property alias endOfTurn: endOfTurn
    readonly property alias turnAnimator: turnAnimator
    readonly property alias opponentTurnText: opponentText
    readonly property alias noMoreMoves: noMoreMoves

    width: 420
    height: 420

    Rectangle {
        anchors.fill: parent
        radius: width / 2
        gradient: Gradient {
            GradientStop { position: 0; color: Theme.goldLight }
            GradientStop { position: 1; color: Theme.goldDark }
        }

        Rectangle {
            anchors { fill: parent; margins: 3 }
            radius: width / 2
            gradient: Gradient {
                GradientStop { position: 0; color: Theme.slate }
                GradientStop { position: 1; color: Theme.slateDark }
            }
        }
    }

    // The sockets of the buttons, so that the ring keeps its shape while nothing is offered.
    Repeater {
        model: ["prairie", "forest", "lake", "mountain", "desert", "cards", "quorin"]

        Medallion {
            required property int index
            required property string modelData

            size: Theme.isSmall ? 118 : 88
            x: wheel.width / 2 + 148 * Math.sin(index * 2 * Math.PI / 7) - width / 2
            y: wheel.height / 2 - 148 * Math.cos(index * 2 * Math.PI / 7) - height / 2
            hue: Theme.slateDark
            edgeTop: Theme.steelLight
            edgeBottom: Theme.steelDark
            icon: modelData
            iconTint: Theme.steelDark
            iconScale: 0.62
        }
    }

    Item {
        id: fader

        anchors.fill: parent

        NaturalAbilitiesGuiLayout {
            id: actions

            naturalAbilitiesConfig: [prairie.ability, lake.ability, forest.ability, desert.ability, mountain.ability, gain.ability, draw.ability]
            anchors.fill: parent

            component Spoke: ActionButton {
                required property int index

                x: wheel.width / 2 + 148 * Math.sin(index * 2 * Math.PI / 7) - width / 2
                y: wheel.height / 2 - 148 * Math.cos(index * 2 * Math.PI / 7) - height / 2
            }

            Spoke { id: prairie; index: 0; label: "createPrairie"; icon: "prairie"; hue: Qt.darker(Theme.prairie, 1.9) }
            Spoke { id: forest; index: 1; label: "createForest"; icon: "forest"; hue: Qt.darker(Theme.forest, 1.9) }
            Spoke { id: lake; index: 2; label: "createLake"; icon: "lake"; hue: Qt.darker(Theme.lake, 1.9) }
            Spoke { id: mountain; index: 3; label: "createMountain"; icon: "mountain"; hue: Qt.darker(Theme.mountain, 1.9) }
            Spoke { id: desert; index: 4; label: "createDesert"; icon: "desert"; hue: Qt.darker(Theme.desert, 1.9) }
            Spoke { id: draw; index: 5; label: "draw"; icon: "cards"; hue: Theme.steelDark }
            Spoke { id: gain; index: 6; label: "quorinGain"; icon: "quorin"; hue: Theme.seaLight }
        }
    }

    Item {
        id: hub

        width: 190
        height: 190
        anchors.centerIn: parent
        transform: Rotation { origin { x: 95; y: 95 } axis { x: 0; y: 1; z: 0 } angle: wheel.turnSide * 180 }

        Animator {
            id: turnAnimator

            Clip { name: "NextTurnDown"; duration: 0.45; Track { target: wheel; property: "turnSide"; values: [null, 1] } Track { target: wheel; property: "isEndOfTurn"; values: [false] } }
            Clip { name: "CurrentTurnDown"; duration: 0.2; Track { target: wheel; property: "isEndOfTurn"; values: [false] } }
            Clip { name: "NextTurnUp"; duration: 0.45; Track { target: wheel; property: "turnSide"; values: [null, 1] } Track { target: wheel; property: "isEndOfTurn"; values: [true] } }
            Clip { name: "NextTurnRotation"; duration: 0.45; Track { target: wheel; property: "turnSide"; values: [null, 0] } }
        }

        // The opponent's face.
        Medallion {
            visible: wheel.turnSide < 0.5
            hue: Theme.rivalDark
            edgeTop: Theme.rivalLight
            edgeBottom: Theme.rivalDark
            anchors.fill: parent

            Icon { icon: "hourglass"; size: 44; tint: Theme.rivalLight; anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: 26 } }

            Item {
                id: opponentText

                width: parent.width * 0.8
                height: parent.height
                anchors.centerIn: parent

                Label {
                    anchors { centerIn: parent; verticalCenterOffset: 16 }
                    key: "INGAME_OPPONENT_TURN"
                    width: parent.width
                    wrapMode: Text.WordWrap
                    horizontalAlignment: Text.AlignHCenter
                    font { family: Theme.titleFont; pixelSize: 30; bold: true }
                }
            }
        }

        // The player's face, seen mirrored through the turn, so it is mirrored back.
        Item {
            visible: wheel.turnSide >= 0.5
            anchors.fill: parent
            transform: Scale { origin.x: 95; xScale: -1 }

            Medallion {
                visible: !wheel.isEndOfTurn
                hue: Theme.seaLight
                anchors.fill: parent

                Label {
                    key: "INGAME_CHOOSE_ACTION"
                    width: parent.width * 0.78
                    wrapMode: Text.WordWrap
                    horizontalAlignment: Text.AlignHCenter
                    font { family: Theme.titleFont; pixelSize: 28; bold: true }
                    anchors.centerIn: parent
                }
            }

            GuiEndOfTurn {
                id: endOfTurn

                highlightButton: endButton
                ability: skip
                anchors.fill: parent

                Clickable {
                    id: endButton

                    objectName: "endTurnButton"
                    interactable: enabled
                    anchors.fill: parent

                    RoundFace { control: endButton; baseHue: Theme.amberDark; baseTint: Theme.ink }
                    OfferRing { anchors.fill: parent; isOffered: endButton.enabled }
                    Label {
                        key: "INGAME_END_TURN"
                        color: endButton.enabled ? Theme.ink : Theme.steelLight
                        width: parent.width * 0.7
                        wrapMode: Text.WordWrap
                        horizontalAlignment: Text.AlignHCenter
                        font { family: Theme.titleFont; pixelSize: 38; bold: true }
                        anchors.centerIn: parent
                    }

                    SkipAbility { id: skip; HighlightGuiComponent { gameEntity: skip; button: endButton } }
                }
            }
        }

        // Every action is spent: the end-turn button calls for attention.
        Rectangle {
            id: noMoreMoves

            anchors { fill: parent; margins: -18 }
            radius: width / 2
            color: "transparent"
            border { width: 6; color: Theme.amberLight }
            // Once a second, in the steps of the ambient clock; steady for a player who wants nothing to move by itself.
            opacity: visible && Quality.isBackgroundAnimated ? 0.6 + 0.4 * Math.cos(AmbientClock.time * 2 * Math.PI) : 1
        }
    }
}
