import QtQuick
import Quorin.Economy
import Quorin.Engine
import Quorin.Engine as Engine
import Quorin.Ui

// One card offered for a new level: it rises into its place, then either glows and lifts when it is taken or sinks away.
CardRevealFx {
    id: reveal

    property real rise: 1
    property real chosen: 0

    cardDock: face
    flashSprite: flash
    animator: look
    width: 272
    height: 400
    opacity: rise
    transform: [
        Scale { origin.x: reveal.width / 2; origin.y: reveal.height / 2; xScale: (0.7 + 0.3 * reveal.rise) * (1 + 0.12 * reveal.chosen); yScale: xScale },
        Translate { y: 40 * (1 - reveal.rise) - 30 * reveal.chosen }
    ]

    Animator {
        id: look

        Clip {
            name: "Reveal"
            duration: 0.4
            Track { target: reveal; property: "rise"; values: [0, 1] }
            Track { target: reveal; property: "chosen"; values: [0, 0] }
            Track { target: flash; property: "opacity"; values: [0, 0.95, 0] }
            Track { target: halo; property: "opacity"; values: [0, 0.8, 0.35] }
        }
        Clip {
            name: "RewardSelected"
            duration: 0.6
            Track { target: reveal; property: "chosen"; values: [0, 1] }
            Track { target: halo; property: "opacity"; values: [0.35, 1] }
            Track { target: flash; property: "opacity"; values: [0, 0.8, 0] }
        }
        Clip {
            name: "RewardDisappeared"
            duration: 0.5
            Track { target: reveal; property: "rise"; values: [1, 0] }
        }
    }

    // A card's keyword tips lie over its neighbour: while they show, its place in the row is raised above the others.
    readonly property Item card: face.children.length > 0 ? face.children[0] : null
    readonly property bool showsTips: card !== null && card.showsTips === true
    Binding { target: reveal.parent; property: "z"; value: reveal.showsTips ? 1 : 0; when: reveal.parent !== null }

    Glow { id: halo; tint: Theme.amberLight; opacity: 0; width: parent.width * 1.5; height: parent.height * 1.3; anchors.centerIn: parent }
    Item { id: face; anchors.fill: parent }
    Sprite { id: flash; name: "chests/flash"; opacity: 0; fillMode: Engine.Sprite.Stretch; anchors { fill: parent; margins: -40 } }
}
