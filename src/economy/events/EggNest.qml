import QtQuick
import Quorin.Engine
import Quorin.Ui

// The moon egg in its nest on a reef. Its animator moves the view to the egg and back, and hatches it.
Item {
    id: nest

    readonly property alias animator: moves
    readonly property alias avatarDock: dock
    // 0 far, 1 close to the egg.
    property real zoom: 0
    property real shake: 0
    // 0 whole, 1 the shell has fallen apart.
    property real crack: 0
    property real reveal: 0

    width: 0
    height: 0
    scale: 1 + zoom * 0.7
    transformOrigin: Item.Center

    Animator {
        id: moves

        entry: "Far"
        Clip { name: "Far"; duration: 0.01; Track { target: nest; property: "zoom"; values: [null, 0] } }
        Clip { name: "Egg"; duration: 1.2; Track { target: nest; property: "zoom"; values: [null, 1]; easing: Easing.InOutCubic } }
        Clip { name: "EggCamUp"; duration: 1.2; Track { target: nest; property: "zoom"; values: [null, 0]; easing: Easing.InOutCubic } }
        Clip { name: "NoEgg"; duration: 1.2; Track { target: nest; property: "zoom"; values: [null, 0.6]; easing: Easing.InOutCubic } }
        Clip { name: "NoEggCamUp"; duration: 1.2; Track { target: nest; property: "zoom"; values: [null, 0]; easing: Easing.InOutCubic } }
        Clip {
            name: "Hatching"
            duration: 2.6
            Track { target: nest; property: "shake"; values: [0, 1, -1, 1, -1, 1, 0, 0]; times: [0, 0.2, 0.4, 0.6, 0.8, 1.0, 1.2, 2.6] }
            Track { target: nest; property: "crack"; values: [0, 0, 1, 1]; times: [0, 1.2, 1.8, 2.6] }
            Track { target: nest; property: "reveal"; values: [0, 0, 1]; times: [0, 1.4, 2.2]; easing: Easing.OutBack }
        }
    }

    // Moonlight on the water behind the egg.
    Rectangle {
        width: 620
        height: 620
        radius: 310
        x: -310
        y: -420
        gradient: Gradient {
            GradientStop { position: 0; color: Qt.alpha(Theme.goldLight, 0.18) }
            GradientStop { position: 1; color: "transparent" }
        }
    }

    // The reef.
    Rectangle { x: -340; y: 40; width: 680; height: 150; radius: 75; color: "#1b2a3a"; border { width: 3; color: "#2c4256" } }
    Rectangle { x: -250; y: 18; width: 500; height: 90; radius: 45; color: "#24384c" }

    // The nest: rings of woven kelp.
    Repeater {
        model: 5

        Rectangle {
            required property int index

            x: -170 + index * 6
            y: -10 + index * 9
            width: 340 - index * 12
            height: 90 - index * 8
            radius: height / 2
            color: "transparent"
            border { width: 10; color: ["#5a6b32", "#6d7d3a", "#4c5a2a", "#7a8a44", "#56662f"][index] }
        }
    }

    Item {
        id: egg

        x: -85 + nest.shake * 8
        y: -190
        width: 170
        height: 220
        rotation: nest.shake * 6
        transformOrigin: Item.Bottom

        // Two halves, which part as it cracks.
        Repeater {
            model: 2

            Item {
                required property int index

                width: egg.width
                height: egg.height
                clip: true
                opacity: 1 - nest.crack * 0.9
                x: (index ? 1 : -1) * nest.crack * 70
                y: index ? nest.crack * 40 : 0
                rotation: (index ? 1 : -1) * nest.crack * 28

                Item {
                    y: index ? egg.height * 0.45 : 0
                    width: egg.width
                    height: index ? egg.height * 0.55 : egg.height * 0.45
                    clip: true

                    Rectangle {
                        y: index ? -egg.height * 0.45 : 0
                        width: egg.width
                        height: egg.height
                        radius: width / 2
                        gradient: Gradient {
                            GradientStop { position: 0; color: "#f6f2ff" }
                            GradientStop { position: 0.55; color: "#c9c2e8" }
                            GradientStop { position: 1; color: "#8c83b8" }
                        }
                        border { width: 3; color: "#6f6699" }

                        Repeater {
                            model: [[40, 50, 22], [110, 80, 16], [70, 130, 26], [30, 160, 14], [120, 165, 20]]

                            Rectangle {
                                required property var modelData

                                x: modelData[0]
                                y: modelData[1]
                                width: modelData[2]
                                height: modelData[2] * 0.8
                                radius: width / 2
                                color: "#7bb6d9"
                                opacity: 0.7
                            }
                        }
                    }
                }
            }
        }
    }

    Item {
        id: dock

        x: -100
        y: -230
        width: 200
        height: 200
        opacity: nest.reveal
        scale: 0.4 + nest.reveal * 0.6
    }
}
