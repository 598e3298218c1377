import QtQuick
import Quorin.Engine
import Quorin.MatchView
import Quorin.Ui

TokenMoveFx {
    id: fx

    property color dust: Theme.parchment

    duration: 0.4
    endTurnDuration: 0.5
    visitAudioClipMusic: "sounds/match/move"

    FxDust { tint: fx.dust; delay: 0.42; count: 6; endDistance: 100; seconds: 0.45 }
}
