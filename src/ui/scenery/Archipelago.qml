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

    Repeater {
        model: archipelago.isles

        Sprite {
            id: isle

            required property var modelData
            required property int index
            readonly property real risen: Math.max(0, Math.min(1, archipelago.growth - modelData[3]))
            readonly property bool isWell: modelData[0] === "well"

            name: "scenery/isle_" + modelData[0]
            x: modelData[1] * 228 - 150
            y: modelData[2] * 160 - 200 + archipelago.scenery.wave(20, index * 0.37) * 7 + Math.pow(1 - risen, 3) * 300
               - (isWell ? 34 : 0)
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
                opacity: isle.risen * (0.75 + archipelago.scenery.wave(35, 0) * 0.2)
            }

            Glow {
                visible: isle.isWell || isle.risen < 1
                x: -80
                y: -80
                width: 460
                height: 460
                opacity: isle.isWell ? 0.55 + archipelago.scenery.wave(35, 0) * 0.15 : Math.sin(isle.risen * Math.PI)
            }
        }
    }
}
