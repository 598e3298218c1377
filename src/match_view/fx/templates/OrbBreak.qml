import QtQuick
import Quorin.Engine
import Quorin.MatchView
import Quorin.Ui

OrbDestroyFx {
    id: fx

    readonly property color light: isPlayerControlled ? Theme.lake : Theme.rivalLight

    duration: 2
    endTurnDuration: 2

    AudioSource { clip: "sounds/match/orbHit"; playsOnEnable: true }
    SyncSoundAndFx { fXObject: burst; syncFxDelay: 0.88 }

    // The rival's effect is raised.
    WorldNode {
        localPosition: Qt.vector3d(0, fx.isPlayerControlled ? 0.2 : -0.8, 0)

        FxFlash { picture: "fx/crack"; diameter: 125; seconds: 0.9; hold: 0.98 }
        FxSparks { tint: fx.light; startDistance: 220; endDistance: 20; stagger: 0.4; seconds: 0.5 }
        WorldNode {
            id: burst

            AudioSource { clip: "sounds/fx/shatter"; playsOnEnable: true }
            FxFlash { picture: "fx/blast"; diameter: 620; seconds: 0.6 }
            FxRing { tint: fx.light; diameter: 1100; seconds: 1 }
            FxDebris { tint: fx.light; count: 24; endDistance: 340; seconds: 1.2 }
            FxMotes { picture: "fx/puff"; tint: Theme.textMuted; diameter: 110; startDistance: 15; endDistance: 40; stagger: 2; seconds: 1.4; rise: 170 }
        }
    }
}
