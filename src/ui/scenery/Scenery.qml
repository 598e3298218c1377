import QtQuick
import Quorin.Engine
import Quorin.Ui

// The night sea behind a menu, in layers that follow the scene's slide: `sceneCamera: scenery.camera`.
// Its children stand on the water, on a 1920x1080 stage that is scaled to cover the screen. An animated one moves
// only while the player lets backgrounds move.
Item {
    id: scenery

    default property alias props: stage.data
    readonly property alias camera: camera
    property bool isAnimated: false
    // Darkens it, so that a screen's panels stand out.
    property real dim: 0.45
    readonly property real shift: camera.screenShift
    // Runs from 0 to 1 in two minutes, for whatever drifts or bobs, in the steps of the game's ambient clock: its
    // motions cover a pixel or two a step, and the frames between steps draw nothing.
    readonly property real clock: 0.2 + seconds / 120
    // The size of a pixel of the screen on the stage below, for motions that move by whole pixels: a step too small
    // to show then leaves what it moves in place, and draws nothing.
    readonly property real pixel: width / Math.max(1, Window.width) / sea.scale / Screen.devicePixelRatio
    // Seconds into the clock's two minutes, from 0 each time that it begins to move; held while it does not.
    property real seconds: 0
    property real startTime: 0
    readonly property bool isMoving: isAnimated && Quality.isBackgroundAnimated && visible

    function wave(count, phase) { return Math.sin((clock * count + phase) * 2 * Math.PI) }
    // The value in whole units: pixels for a place, a fine step of opacity or angle.
    function whole(value, unit) { return Math.round(value / unit) * unit }

    anchors.fill: parent

    onIsMovingChanged: {
        if (!isMoving)
            return
        startTime = AmbientClock.time
        seconds = 0
    }

    Connections {
        target: AmbientClock
        enabled: scenery.isMoving
        function onTimeChanged() { scenery.seconds = (AmbientClock.time - scenery.startTime) % 120 }
    }

    Camera { id: camera }
    SoundAmbientTrigger { sound: "sounds/ambient/sea" }

    Item {
        id: sea

        width: 1920
        height: 1080
        scale: Math.max(scenery.width / width, scenery.height / height)
        anchors.centerIn: parent

        Sprite { name: "scenery/sky"; anchors.fill: parent }

        Repeater {
            model: [[0.1, 330, 1], [0.45, 170, 1], [0.3, 450, 2], [0.85, 400, 1]]

            Sprite {
                required property var modelData

                name: "scenery/cloud"
                x: scenery.whole((modelData[0] + scenery.clock * modelData[2]) % 1 * 2900 - 900 + scenery.shift * 0.1,
                                 scenery.pixel)
                y: modelData[1]
                width: 800
                height: 200
            }
        }

        Sprite { id: coast; name: "scenery/coast"; x: -240 + scenery.shift * 0.25; y: 342; width: 2400; height: 300 }
        QualityDependentWater { coast: coast; x: -490 + scenery.shift * 0.7; y: 640; width: 2900; height: 440 }

        Item { id: stage; x: scenery.shift; width: parent.width; height: parent.height }

        Sprite { name: "scenery/shore"; x: -230 + Math.min(scenery.shift * 0.5, 230); y: 520; width: 820; height: 565 }

        Sprite {
            name: "scenery/shore"
            x: 2150 + Math.max(scenery.shift * 0.5, -230)
            y: 590
            width: 720
            height: 496
            transform: Scale { xScale: -1 }
        }
    }

    Rectangle { color: Theme.seaDark; opacity: scenery.dim; anchors.fill: parent }
}
