import QtQuick
import Quorin.Engine
import Quorin.MatchView
import Quorin.Ui

// Cracks of light spread over the token, and it bursts.
TokenDestroyFx {
    id: fx

    property bool isStone

    isStructure: isStone
    duration: 0.6
    endTurnDuration: 1.2
    crackObject: isStone ? cracks : null

    AudioSource { clip: "sounds/match/death"; playsOnEnable: true }
    SyncSoundAndFx { fXObject: burst; syncFxDelay: 1.04 }
    FxFlash { picture: "board/token_flash"; tint: Theme.seaDark; diameter: 160; startScale: 1; opacity: 0.7; seconds: 1.1; fadeIn: 0.3; hold: 0.98 }
    FxFlash {
        id: cracks

        sortingOrder: 51
        picture: "fx/crack"
        tint: fx.isStone ? Theme.parchment : Theme.amberLight
        diameter: 125
        seconds: 1.1
        hold: 0.98

        RandomRotationFx { isScalableFx: true }
    }
    FxMotes { tint: Theme.mountain; diameter: 34; startDistance: 40; endDistance: 50 }
    WorldNode {
        id: burst

        AudioSource { clip: fx.isStone ? "sounds/fx/crumble" : "sounds/fx/thud"; playsOnEnable: true }
        FxFlash { picture: "fx/blast"; tint: Theme.amberLight }
        FxRing { tint: Theme.mountain }
        FxDust { tint: Theme.textMuted; seconds: 0.9 }
        FxDebris { picture: fx.isStone ? "fx/stone" : "fx/shard"; tint: fx.isStone ? Theme.textMuted : Theme.gold }
    }
}
