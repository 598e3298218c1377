import QtQuick
import Quorin.Engine
import Quorin.MatchView

// A flash of light where a token's face is.
SpriteBurst { localPosition: "0,0.45,0"; sortingOrder: 50; picture: "fx/glow"; diameter: 260; startScale: 0.5; seconds: 0.4 }
