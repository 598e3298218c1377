import QtQuick
import Quorin.Economy
import Quorin.Engine
import Quorin.Engine as Engine
import Quorin.Ui

// One offered card: it rises into its place with a flash of light.
CardRevealFx {
    id: reveal

    property real rise: 1

    cardDock: face
    flashSprite: flash
    animator: look
    width: 272
    height: 400
    opacity: rise
    transform: [
        Scale { origin.x: reveal.width / 2; origin.y: reveal.height / 2; xScale: 0.7 + 0.3 * reveal.rise; yScale: xScale },
        Translate { y: 40 * (1 - reveal.rise) }
    ]

    Animator {
        id: look

        Clip {
            name: "Reveal"
            duration: 0.4
            Track { target: reveal; property: "rise"; values: [0, 1] }
            Track { target: flash; property: "opacity"; values: [0, 0.95, 0] }
            Track { target: halo; property: "opacity"; values: [0, 0.8, 0.35] }
        }
    }

    // A card's keyword tips lie over its neighbour: while they show, its place in the row is raised above the others.
    readonly property Item card: face.children.length > 0 ? face.children[0] : null
    readonly property bool showsTips: card !== null && card.showsTips === true
    Binding { target: reveal.parent; property: "z"; value: reveal.showsTips ? 1 : 0; when: reveal.parent !== null }

    Glow { id: halo; tint: Theme.choice; opacity: 0; width: parent.width * 1.5; height: parent.height * 1.3; anchors.centerIn: parent }
    Item { id: face; anchors.fill: parent }
    Sprite { id: flash; name: "chests/flash"; opacity: 0; fillMode: Engine.Sprite.Stretch; anchors { fill: parent; margins: -40 } }
}
