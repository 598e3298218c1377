import QtQuick
import Quorin.Engine
import Quorin.Engine as Engine
import Quorin.Ui

// A soft round light, in any `tint`.
Sprite {
    name: "ui/glow"
    tint: Theme.choice
    fillMode: Engine.Sprite.Stretch
    detail: 0.4
}
