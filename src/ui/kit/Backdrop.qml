import QtQuick
import Quorin.Engine

// The night sea that lies behind a screen.
Sprite {
    name: "ui/sea"
    fillMode: Sprite.Crop
    anchors.fill: parent
}
