import QtQuick
import Quorin.Engine
import Quorin.MatchView
import Quorin.Ui

// The x and y of a move's template run across the screen, from the middle of the board.
ZoneMoveDeckHandFx {
    id: fx

    property bool isRival
    property bool isSeen: !isRival

    duration: isRival ? 0.3 : 0.6
    localEulerAngles: "45,0,0"
    sortingOrder: 60
    moveSound: "sounds/card/draw"
    cardHandInsertionDuration: 0.35
    cardDrawPauseDuration: isRival ? 0 : 0.35
    cardDock: dock
    handInsertionStepTransform: step

    RotationBySpeedScript {}

    FxCardDock {
        id: dock

        flips: fx.isSeen
        localEulerAngles: Qt.vector3d(fx.isSeen ? 0 : 180, 0, 0)
        localScale: fx.isRival ? Qt.vector3d(0.5, 0.5, 0.5) : Qt.vector3d(1, 1, 1)
    }
    WorldNode { id: step; localPosition: fx.isRival ? Qt.vector3d(-3, 4.3, -10) : Qt.vector3d(-5.2, -2.8, -10) }
}
