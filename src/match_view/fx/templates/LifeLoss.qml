import QtQuick
import Quorin.Engine
import Quorin.MatchView
import Quorin.Ui

LifeDecreaseFx {
    id: fx

    property bool isOrb
    readonly property string blow: isOrb ? "sounds/match/orbHit" : "sounds/match/hit"

    duration: 0.25
    textMinScale: 0.9
    textMaxScale: 1.5
    smallLifeDecreaseSound: blow
    normalLifeDecreaseSound: blow
    bigLifeDecreaseSound: "sounds/fx/heavyHit"
    quantityText: number.label
    commonFx: flash
    smallFx: few
    normalFx: some
    bigFx: many

    FxNumber { id: number; floats: false; color: Theme.danger; localPosition: "0,0.7,0" }
    FxFlash { id: flash; tint: Theme.danger; diameter: 220 }
    FxSparks { id: few; tint: Theme.danger; count: 6; endDistance: 110 }
    FxDebris { id: some; tint: fx.isOrb ? Theme.choice : Theme.danger; count: 9; diameter: 32 }
    WorldNode { id: many; FxDebris { tint: Theme.danger; count: 14; endDistance: 210 } FxRing { tint: Theme.danger; diameter: 420 } }
}
