import QtQuick
import Quorin.Engine
import Quorin.MatchView
import Quorin.Ui

// A draw from an empty deck: the pile flares red, and an hourglass rises out of it. It plays each time it is shown.
WorldNode {
    visible: false
    sortingOrder: 70

    SpriteBurst { picture: "fx/glow"; tint: Theme.rubyLight; diameter: 360; startScale: 0.4; endScale: 1.3; seconds: 0.9; hold: 0.35 }
    SpriteBurst { picture: "fx/ring"; tint: Theme.danger; diameter: 300; startScale: 0.3; endScale: 1.4; seconds: 0.7 }
    SpriteBurst { picture: "icons/hourglass"; tint: Theme.danger; diameter: 130; rise: 110; startScale: 0.7; endScale: 1.1; seconds: 1.2; hold: 0.6 }
}
