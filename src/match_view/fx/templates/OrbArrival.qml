import QtQuick
import Quorin.Engine
import Quorin.MatchView
import Quorin.Ui

OrbFallFx {
    id: fx

    readonly property color light: isPlayerControlled ? Theme.choice : Theme.rivalLight

    duration: 0.6
    endTurnDuration: 1.2
    playerLandingSound: "sounds/match/summon"
    opponentlandingSound: "sounds/match/spell"

    // Upright again, whichever way the effect is tilted.
    WorldNode {
        localEulerAngles: Qt.vector3d(-fx.localEulerAngles.x, 0, 0)

        FxBeam { tint: fx.light; seconds: 1.1 }
        FxRunes { tint: fx.light; diameter: 290; seconds: 1.3 }
        FxRing { tint: fx.light; delay: 0.5; diameter: 520 }
        FxSparks { tint: fx.light; startDistance: 230; endDistance: 10; stagger: 0.5 }
        FxFlash { delay: 0.92; diameter: 340 }
    }
}
