import QtQuick
import Quorin.Engine
import Quorin.MatchView

// A ring that spreads over the ground.
SpriteBurst { facing: Surface.Ground; sortingOrder: 22; picture: "fx/ring"; diameter: 300; startScale: 0.25; seconds: 0.6 }
