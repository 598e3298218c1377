import QtQuick
import Quorin.Engine
import Quorin.MatchView

// Pieces that are thrown up and fall.
FxSparks { picture: "fx/shard"; diameter: 44; endScale: 0.9; rise: 260; fall: 300; spin: 400; seconds: 0.85; hold: 0.7 }
