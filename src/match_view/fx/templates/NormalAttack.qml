import QtQuick
import Quorin.Engine
import Quorin.MatchView
import Quorin.Ui

NormalAttackFx {
    duration: 0.32
    rushBackDuration: 0.2
    rushInDuration: 0.1
    rushOutDuration: 0.3
    hitAudioClip: "sounds/match/attack"
    hitFx: blow

    WorldNode {
        id: blow

        visible: false

        FxFlash { picture: "fx/blast"; tint: Theme.amberLight; diameter: 300; seconds: 0.3 }
        FxFlash { sortingOrder: 52; picture: "fx/slash"; diameter: 220; hold: 0.5; RandomRotationFx { isScalableFx: true } }
        FxSparks { tint: Theme.goldLight; seconds: 0.45 }
    }
}
