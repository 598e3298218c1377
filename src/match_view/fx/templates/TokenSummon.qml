import QtQuick
import Quorin.Engine
import Quorin.MatchView
import Quorin.Ui

SummonFx {
    duration: 0.7
    endTurnDuration: 0.8
    summonTimeToAppear: 0.5

    AudioSource { clip: "sounds/match/summon"; playsOnEnable: true }
    SyncSoundAndFx { fXObject: arrival; syncFxDelay: 0.42 }
    FxRunes { tint: Theme.choice }
    FxBeam { tint: Theme.choice; seconds: 0.8 }
    WorldNode { id: arrival; FxFlash {} FxSparks { tint: Theme.choice } }
}
