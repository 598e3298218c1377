import QtQuick
import Quorin.Engine
import Quorin.MatchView
import Quorin.Ui

LifeIncreaseFx {
    duration: 0.35
    smallLifeIncreaseSound: "sounds/match/heal"
    normalLifeIncreaseSound: "sounds/match/heal"
    bigLifeIncreaseSound: "sounds/match/buff"
    quantityText: number.label
    commonFx: flash
    smallFx: few
    normalFx: some
    bigFx: many

    component Crosses: FxMotes { picture: "fx/plus"; tint: Theme.success; diameter: 38 }

    FxNumber { id: number; color: Theme.success; aside: 40 }
    FxFlash { id: flash; tint: Theme.success; seconds: 0.6 }
    Crosses { id: few; count: 4 }
    Crosses { id: some; count: 7 }
    WorldNode { id: many; Crosses { count: 11 } FxRing { tint: Theme.success } }
}
