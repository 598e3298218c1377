import QtQuick
import Quorin.Engine
import Quorin.Match

// Chevrons that run towards the head. An attack is told by its barbed head as well as by its hue.
DragArrowPart {
    id: part

    property bool isBarbed: false

    Surface {
        id: surface

        readonly property real pitch: 40
        readonly property real shaft: width - (part.hasHead ? 78 : 10)
        property real phase: 0

        facing: Surface.Upright
        pivot: Qt.point(0, 0.5)
        width: part.length * 100; height: 100

        NumberAnimation on phase { running: part.visible; from: 0; to: 1; duration: 420; loops: Animation.Infinite }

        Repeater {
            model: part.visible ? 64 : 0

            Sprite {
                required property int index
                readonly property real along: (index + surface.phase) * surface.pitch

                name: part.isBarbed ? "match/arrow/attackLink" : "match/arrow/moveLink"
                x: along - width / 2; y: 22
                width: 56; height: 56
                opacity: Math.max(0, Math.min(1, (along - 20) / 70, (surface.shaft - along) / 16))
                scale: 0.7 + 0.3 * Math.min(1, along / Math.max(1, surface.shaft))
            }
        }

        Sprite {
            name: part.isBarbed ? "match/arrow/attackHead" : "match/arrow/moveHead"
            x: surface.width - 92
            width: 100; height: 100
            opacity: part.hasHead ? Math.min(1, surface.width / 80) : 0
        }
    }
}
