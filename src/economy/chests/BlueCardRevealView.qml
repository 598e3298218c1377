import QtQuick
import Quorin.Economy
import Quorin.Engine
import Quorin.Engine as Engine
import Quorin.Ui

// A card of a tide chest, face down: it glows by its rarity under the pointer and turns over at a click.
BlueChestCardRevealFx {
    id: reveal

    property real flip: 0
    property real rerollFlash: 0

    cardDock: front
    cardBackDock: back
    flashSprite: flash
    appearAnimator: pulse
    glowAnimator: glow
    legendaryGlowAnimator: legendaryGlow
    rerollAnimator: reroll
    revealAnimator: turner
    boxCollider: hit
    appearanceTrail: trail
    trailEase.type: Easing.OutCubic
    glowColors: ({ "RARE": "#5fb0f0", "EPIC": "#c77dff", "LEGENDARY": "#ffb347" })
    rareAudioClip: "sounds/ui/shine"
    epicAudioClip: "sounds/ui/reward"
    legendaryAudioClip: "sounds/intro/comet"
    width: 272
    height: 400

    Animator {
        id: turner

        entry: "Hidden"
        Clip { name: "Hidden"; duration: 0.01; Track { target: reveal; property: "flip"; values: [0, 0] } }
        Clip { name: "RevealCard"; duration: 0.45; Track { target: reveal; property: "flip"; values: [0, 1] } Track { target: flash; property: "opacity"; values: [0, 0.9, 0] } }
    }

    Sprite { id: trail; name: "ui/glow"; visible: false; tint: Theme.choice; opacity: 0.6; fillMode: Engine.Sprite.Stretch; width: parent.width * 1.6; height: parent.height * 0.5; anchors.centerIn: parent }
    Glow { id: glow; visible: false; tint: reveal.glowColor; width: parent.width * 1.7; height: parent.height * 1.5; anchors.centerIn: parent }
    Glow { id: legendaryGlow; visible: false; tint: "#ffb347"; width: parent.width * 2; height: parent.height * 1.8; anchors.centerIn: parent }

    Item {
        id: front

        visible: reveal.flip >= 0.5
        anchors.fill: parent
        transform: Scale { origin.x: reveal.width / 2; xScale: Math.max(0.01, reveal.flip * 2 - 1) }
    }

    Item {
        id: back

        visible: reveal.flip < 0.5
        anchors.fill: parent
        transform: Scale { origin.x: reveal.width / 2; xScale: Math.max(0.01, 1 - reveal.flip * 2) }
    }

    Rectangle {
        id: pulse

        visible: false
        color: "transparent"
        border { color: reveal.glowColor; width: 4 }
        radius: Theme.radius
        anchors { fill: parent; margins: -6 }
        SequentialAnimation on opacity { running: pulse.visible; loops: Animation.Infinite; NumberAnimation { from: 0.3; to: 0.9; duration: 700 } NumberAnimation { from: 0.9; to: 0.3; duration: 700 } }
    }

    Sprite { id: flash; name: "chests/flash"; opacity: 0; fillMode: Engine.Sprite.Stretch; anchors { fill: parent; margins: -40 } }

    Sprite {
        id: reroll

        visible: false
        name: "chests/flash"
        fillMode: Engine.Sprite.Stretch
        anchors { fill: parent; margins: -30 }
        NumberAnimation on opacity { running: reroll.visible; from: 1; to: 0; duration: 600 }
    }

    Clickable { id: hit; interactable: false; clickSound: "sounds/card/flip"; anchors.fill: parent }
}
