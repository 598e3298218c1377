import QtQuick
import Quorin.Engine
import Quorin.MatchView
import Quorin.Ui

PowerIncreaseFx {
    duration: 0.35
    normalPowerIncreaseSound: "sounds/match/buff"
    bigPowerIncreaseSound: "sounds/match/spell"
    quantityText: number.label
    commonFx: flash
    normalFx: some
    bigFx: many

    component Arrows: FxMotes { picture: "fx/up"; tint: Theme.amberLight; diameter: 40 }

    FxNumber { id: number; color: Theme.amberLight; aside: -40 }
    FxFlash { id: flash; tint: Theme.amberLight; seconds: 0.6 }
    Arrows { id: some; count: 6 }
    WorldNode { id: many; Arrows { count: 11 } FxRing { tint: Theme.amberLight } }
}
