import QtQuick
import Quorin.Engine
import Quorin.Ui

// Floating isles of the five lands, placed around this item's origin.
Item {
    id: archipelago

    required property Scenery scenery
    // Each is [land, column, row, turn], from the back to the front.
    property var isles: [["mountain", 0, -1, 3], ["forest", -1, -0.5, 1], ["mountain", 1, -0.5, 3], ["forest", -2, 0, 1],
                         ["desert", 2, 0, 4], ["well", 0, 0, 5], ["prairie", -1, 0.5, 0], ["lake", 1, 0.5, 2]]
    // The isles of each turn rise out of the sea as this passes it.
    property real growth: 6
    readonly property real pixel: scenery.pixel / scale
    // The wells' light pulses, in ten steps from its lowest to its brightest.
    readonly property real pulse: scenery.whole(scenery.wave(35, 0), 0.2)

    Repeater {
        model: archipelago.isles

        Sprite {
            id: isle

            required property var modelData
            required property int index
            readonly property real risen: Math.max(0, Math.min(1, archipelago.growth - modelData[3]))
            readonly property bool isWell: modelData[0] === "well"
            readonly property real bob: archipelago.scenery.whole(archipelago.scenery.wave(20, index * 0.37) * 7,
                                                                  archipelago.pixel)

            name: "scenery/isle_" + modelData[0]
            x: modelData[1] * 228 - 150
            y: modelData[2] * 160 - 200 + bob + Math.pow(1 - risen, 3) * 300 - (isWell ? 34 : 0)
            visible: risen > 0
            width: 300
            height: 420
            opacity: Math.min(1, risen * 2.5)

            Sprite {
                name: "scenery/beam"
                visible: isle.isWell
                detail: 0.5
                x: 50
                y: -620
                width: 200
                height: 800
                opacity: isle.risen * (0.75 + archipelago.pulse * 0.2)
            }

            Glow {
                visible: isle.isWell || isle.risen < 1
                x: -80
                y: -80
                width: 460
                height: 460
                opacity: isle.isWell ? 0.55 + archipelago.pulse * 0.15 : Math.sin(isle.risen * Math.PI)
            }
        }
    }
}
