import QtQuick
import Quorin.Engine
import Quorin.MatchView

// A circle of runes that turns on the ground.
FxRing { picture: "fx/runes"; diameter: 230; startScale: 0.6; spin: 90; seconds: 1; fadeIn: 0.15; hold: 0.65 }
