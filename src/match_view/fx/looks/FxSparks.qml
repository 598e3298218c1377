import QtQuick
import Quorin.Engine
import Quorin.MatchView

// Sparks that fly out from where a token's face is.
SpriteBurst {
    localPosition: "0,0.45,0"
    sortingOrder: 51
    picture: "fx/spark"
    count: 12
    diameter: 52
    startDistance: 25
    endDistance: 150
    endScale: 0.5
    seconds: 0.6
    hold: 0.5
}
