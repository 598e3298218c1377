import QtQuick
import Quorin.Ui

// The sounds of the long intro, each at its second.
Repeater {
    id: sounds

    property real time

    model: [[0.3, "sounds/intro/smallWind"], [5.5, "sounds/ui/shine"], [10, "sounds/ui/shine"], [14.5, "sounds/ui/shine"],
            [19, "sounds/intro/waterRipple"], [23, "sounds/intro/comet"], [26, "sounds/intro/orb"],
            [30, "sounds/intro/bigWind"]]

    Item {
        id: cue

        required property var modelData

        visible: sounds.time >= modelData[0] && sounds.time < modelData[0] + 1

        SoundFxTrigger { sound: cue.modelData[1] }
    }
}
