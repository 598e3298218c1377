import QtQuick
import Quorin.Engine
import Quorin.MatchView
import Quorin.Ui

RangedAttackFx {
    rushInDuration: 0.25
    rushOutDuration: 0.55
    attackAudioClip: "sounds/fx/shoot"
    trail: streak
    smallTrail: core
    hitFx: blow

    FxComet { id: streak; visible: false; hasHead: false; hue: Theme.amberDark; diameter: 90; seconds: 0.45 }
    FxComet { id: core; visible: false; hasHead: false; sortingOrder: 171; picture: "fx/spark"; diameter: 50; spacing: 0.25 }
    WorldNode {
        id: blow

        visible: false
        localPosition: "0,-0.5,0"

        FxFlash { picture: "fx/blast"; tint: Theme.amberLight; seconds: 0.3 }
        FxSparks { tint: Theme.goldLight; seconds: 0.4 }
    }
}
