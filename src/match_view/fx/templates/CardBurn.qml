import QtQuick
import Quorin.Engine
import Quorin.MatchView
import Quorin.Ui

ZoneMoveDeckGraveyardFx {
    id: fx

    property bool isRival

    duration: 1.1
    localEulerAngles: "45,0,0"
    sortingOrder: 60
    moveSound: "sounds/card/draw"
    timeToDestructionAnimationStart: 0.9
    timeToFxStop: 0.8
    cardDock: dock
    destructionPositionTransform: place
    zoneMoveDeckGraveyardAnimator: animator

    FxCardDock { id: dock; flips: true }
    WorldNode { id: place; localPosition: Qt.vector3d(-6.6, fx.isRival ? 1.2 : -2, -10) }
    WorldNode {
        id: fire

        visible: false
        sortingOrder: 60

        AudioSource { clip: "sounds/card/discard"; playsOnEnable: true }
        FxFlash { localPosition: "0,0,0"; tint: Theme.amberDark; diameter: 520; seconds: 0.7 }
        FxMotes { localPosition: "0,-0.5,0"; tint: Theme.amberLight; count: 20; startDistance: 130; endDistance: 160; rise: 220; stagger: 0.25; seconds: 0.55 }
    }
    Animator {
        id: animator

        Clip {
            name: "startDestruction"
            duration: 0.5

            Track { target: fire; property: "visible"; values: [true] }
            Track { target: dock; property: "opacity"; values: [1, 0] }
        }
    }
}
