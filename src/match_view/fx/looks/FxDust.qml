import QtQuick
import Quorin.Engine
import Quorin.MatchView
import Quorin.Ui

// Dust or spray, kicked up from the ground.
FxSparks {
    localPosition: "0,0,0"
    sortingOrder: 24
    picture: "fx/puff"
    tint: Theme.parchment
    count: 9
    diameter: 95
    startDistance: 50
    endDistance: 125
    startScale: 0.5
    endScale: 1.1
    hold: 0.15
}
