import QtQuick
import Quorin.Engine
import Quorin.Ui

// Water that mirrors the coast behind it, except at low quality.
Sprite {
    id: water

    property Sprite coast

    name: "scenery/water"

    Sprite {
        name: water.coast?.name ?? ""
        visible: Quality.isHigh
        opacity: 0.3
        detail: 0.25
        x: (water.coast?.x ?? 0) - water.x
        y: height * 0.6
        width: water.coast?.width ?? 0
        height: water.coast?.height ?? 0
        transform: Scale { yScale: -0.6 }
    }
}
