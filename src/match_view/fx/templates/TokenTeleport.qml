import QtQuick
import Quorin.Engine
import Quorin.MatchView
import Quorin.Ui

TokenTeleportFx {
    duration: 0.95
    teleportInTimeToDisappear: 0.25
    teleportInDuration: 0.55
    moveDuration: 0.05
    teleportOutTimeToAppear: 0.2
    teleportOutDuration: 0.55
    teleportIn: leaving
    teleportOut: arriving

    AudioSource { clip: "sounds/fx/teleport"; playsOnEnable: true }
    WorldNode {
        id: leaving

        FxFlash { picture: "fx/swirl"; tint: Theme.choice; diameter: 210; startScale: 1.1; endScale: 0.1; spin: -400; seconds: 0.5; delay: 0.05 }
        FxFlash { delay: 0.18; seconds: 0.3 }
        FxSparks { tint: Theme.choice; startDistance: 170; endDistance: 10; seconds: 0.45 }
    }
    WorldNode {
        id: arriving

        visible: false

        FxBeam { tint: Theme.choice }
        FxFlash { delay: 0.14 }
        FxSparks { tint: Theme.choice; delay: 0.18; seconds: 0.36 }
    }
}
