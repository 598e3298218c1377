import QtQuick
import Quorin.Engine
import Quorin.Engine as Engine

// The night sea that lies behind a screen.
Sprite {
    name: "ui/sea"
    fillMode: Engine.Sprite.Crop
    anchors.fill: parent
}
