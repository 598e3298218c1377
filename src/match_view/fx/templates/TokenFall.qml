import QtQuick
import Quorin.Engine
import Quorin.MatchView
import Quorin.Ui

TokenFallFx {
    id: fx

    property bool isRival
    readonly property color light: isRival ? Theme.rivalLight : Theme.goldLight

    component Piece: Surface { sortingOrder: 50; width: 70; height: 70; Sprite { anchors.fill: parent; name: "fx/stone"; tint: Theme.textMuted } }

    duration: 0.95
    endTurnDuration: 1.3
    tokenPauseOffset: 1.2
    pauseDuration: 0.18
    curvature: Qt.vector3d(0.8, 1, 0.5)
    fallingSound: "sounds/match/summon"
    landingSound: "sounds/fx/thud"
    tokenOriginTransform: origin
    fallFx: comet
    generateFx: birth
    structureGenerateFx: masonry
    legendaryGenerateFx: glory
    impactFx: impact
    structurePieces: [north, east, south, west]

    WorldNode { id: origin; localPosition: fx.isRival ? Qt.vector3d(-4, 2.5, 1) : Qt.vector3d(-1.5, 2.2, -5) }
    FxComet { id: comet; visible: false; hue: fx.light }
    WorldNode {
        id: birth

        visible: false
        localPosition: "0,0.45,0"

        FxFlash { tint: fx.light; diameter: 460 }
        FxSparks { tint: fx.light; startDistance: 90; endDistance: 240 }
    }
    FxDust { id: masonry; visible: false; sortingOrder: 49; localPosition: "0,0.6,0" }
    FxFlash { id: glory; visible: false; sortingOrder: 29; localPosition: "0,0.9,0"; picture: "fx/blast"; tint: Theme.amberLight; diameter: 640; spin: 50 }
    Piece { id: north; visible: false; localPosition: "0,2.4,0" }
    Piece { id: east; visible: false; localPosition: "1.8,0.6,0" }
    Piece { id: south; visible: false; localPosition: "0,-1.2,0" }
    Piece { id: west; visible: false; localPosition: "-1.8,0.6,0" }

    // It shrinks with the token, which lands at half the size at which it appeared.
    WorldNode {
        id: impact

        visible: false
        localScale: "2,2,2"

        FxRing { tint: fx.light; delay: 0.09; diameter: 420 }
        FxDust { delay: 0.09 }
    }
}
