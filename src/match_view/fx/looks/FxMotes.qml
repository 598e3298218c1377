import QtQuick
import Quorin.Engine
import Quorin.MatchView

// Shapes that drift up, one after another, from around a token.
FxSparks { count: 9; startDistance: 75; endDistance: 80; rise: 110; stagger: 0.35; seconds: 0.7; endScale: 0.9; fadeIn: 0.2 }
