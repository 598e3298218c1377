import QtQuick
import Quorin.Engine
import Quorin.Ui

// A soft round light, in any `tint`.
Sprite {
    name: "ui/glow"
    tint: Theme.choice
    fillMode: Sprite.Stretch
    detail: 0.4
}
