import QtQuick
import Quorin.Ui
import Quorin.Engine

// The serpent that circles the isles. Its origin is where it breaks the water.
Item {
    id: serpent

    required property Scenery scenery
    property real risen: 1
    readonly property real pixel: scenery.pixel / scale

    visible: risen > 0
    opacity: Math.min(1, risen * 3)

    Sprite {
        name: "scenery/ripple"
        x: -width / 2
        y: -height / 2
        width: 520
        height: 120
        // Its width grows and shrinks by whole pixels.
        scale: 1 + serpent.scenery.whole(serpent.scenery.wave(24, 0.25) * 0.06, serpent.pixel / width)
    }

    Sprite {
        name: "scenery/serpent"
        x: -width / 2
        y: -height * 0.86 + serpent.scenery.whole(serpent.scenery.wave(24, 0) * 7, serpent.pixel)
        width: 520
        height: 520
        // Its head sways by whole pixels.
        rotation: serpent.scenery.whole(serpent.scenery.wave(12, 0) * 2, serpent.pixel / height / scale * 180 / Math.PI)
        scale: 0.4 + serpent.risen * 0.6
        transformOrigin: Item.Bottom
    }
}
