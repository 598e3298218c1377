import QtQuick
import Quorin.Engine
import Quorin.Match
import Quorin.MatchView
import Quorin.Ui

// A coast on either side of the board, and waves that come and go on the sea between them.
Shore {
    id: shore

    property string kind: "lagoon"
    property color light: Theme.choice
    property string ambience: "sounds/ambient/sea"

    component Coast: Surface {
        property alias picture: sprite.name

        sortingOrder: -50
        pixelsPerUnit: 90
        width: 560
        height: 860

        Sprite { id: sprite; anchors.fill: parent }
    }

    shoreName: kind
    shoreSpecialEffect: awakening

    SoundAmbientTrigger { sound: shore.ambience }
    Coast { localPosition: "-9.7,0,-0.9"; picture: `board/shore_${shore.kind}_left` }
    Coast { localPosition: "9.7,0,-0.3"; picture: `board/shore_${shore.kind}_right` }
    SpriteBurst {
        sortingOrder: -51
        opacity: 0.22
        picture: "board/wave"
        loops: true
        count: 22
        stretch: 0.3
        startDistance: 720
        endDistance: 740
        scatter: 0.85
        startScale: 0.8
        endScale: 1.2
        rise: -14
        seconds: 6
        stagger: 6
        fadeIn: 0.45
        hold: 0.55
        isStill: !Quality.isBackgroundAnimated

        ParticleSystemQualityController {}
    }
    WorldNode {
        id: awakening

        visible: false

        // An awake shore keeps sending out its ring.
        FxRing { id: ring; tint: shore.light; diameter: 2000; seconds: 2 }
        RandomParticleScript { particle: ring; enabled: Quality.isBackgroundAnimated }
        FxMotes { localPosition: "-9,0,0"; sortingOrder: -49; tint: shore.light; loops: true; count: 14; startDistance: 240; endDistance: 240; seconds: 3; stagger: 3; isStill: !Quality.isBackgroundAnimated; ParticleSystemQualityController {} }
        FxMotes { localPosition: "9,0,0"; sortingOrder: -49; tint: shore.light; loops: true; count: 14; startDistance: 240; endDistance: 240; seconds: 3; stagger: 3; isStill: !Quality.isBackgroundAnimated; ParticleSystemQualityController {} }
    }
}
