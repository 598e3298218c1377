import QtQuick
import Quorin.Engine
import Quorin.MatchView

// A column of light that stands on the ground.
SpriteBurst { localPosition: "0,1.7,0"; sortingOrder: 49; picture: "fx/beam"; diameter: 300; stretch: 1.1; startScale: 0.9; fadeIn: 0.25; hold: 0.5 }
