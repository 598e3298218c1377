import QtQuick
import Quorin.Engine
import Quorin.MatchView
import Quorin.Ui

ZoneMoveOutgameHandFx {
    id: fx

    property bool isRival
    readonly property real seconds: isRival ? 0.45 : 0.85

    duration: seconds + 0.05
    animationDuration: seconds
    localEulerAngles: "45,0,0"
    sortingOrder: 60
    addToHandAudioClip: "sounds/ui/shine"
    cardDock: dock
    origin: place

    FxCardDock { id: dock; flips: true }
    WorldNode {
        id: place

        localPosition: fx.isRival ? Qt.vector3d(2.6, 3.6, -10) : Qt.vector3d(0, -1.8, -10)
        localScale: fx.isRival ? Qt.vector3d(0.55, 0.55, 0.55) : Qt.vector3d(1, 1, 1)
    }
    FxFlash { localPosition: "0,0,0"; sortingOrder: 0; tint: Theme.goldLight; diameter: 700; seconds: fx.seconds }
    FxSparks { localPosition: "0,0,0"; sortingOrder: 110; tint: Theme.goldLight; startDistance: 140; endDistance: 320; diameter: 80; seconds: 0.45 }
}
