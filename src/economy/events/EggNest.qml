import QtQuick
import Quorin.Engine
import Quorin.Ui

// The moon egg in its nest on a reef. Its animator moves the view to the egg and back, and hatches it.
Item {
    id: nest

    readonly property alias animator: moves
    // 0 far, 1 close to the egg.
    property real zoom: 0
    property real shake: 0
    // 0 whole, 1 the shell has fallen apart.
    property real crack: 0
    property real reveal: 0
    // Once the egg has hatched the nest stays empty.
    property bool isEmpty: false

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

    Sprite { name: "events/moon_glow"; x: -300; y: -420; width: 600; height: 600; opacity: 0.8 + nest.reveal * 0.2 }
    Sprite { name: "events/reef"; x: -380; y: -10; width: 760; height: 210 }
    Sprite { name: "events/nest"; x: -190; y: -60; width: 380; height: 130 }

    Item {
        id: egg

        objectName: "nestEgg"
        visible: !nest.isEmpty
        x: -85 + nest.shake * 8
        y: -200
        width: 170
        height: 220
        rotation: nest.shake * 6
        transformOrigin: Item.Bottom

        Sprite {
            name: "events/egg_top"
            width: egg.width
            height: egg.height
            opacity: 1 - nest.crack
            x: -nest.crack * 50
            y: -nest.crack * 90
            rotation: -nest.crack * 30
        }
        Sprite {
            name: "events/egg_bottom"
            width: egg.width
            height: egg.height
            // The broken shell fades away whole, leaving the avatar alone in the nest.
            opacity: 1 - nest.crack
            y: nest.crack * 30
        }
    }

    // The avatar that hatches stands here.
    Docker { dock: dock }

    Item {
        id: dock

        objectName: "eggAvatarDock"
        x: -110
        y: -250
        width: 220
        height: 220
        opacity: nest.reveal
        scale: 0.4 + nest.reveal * 0.6
    }
}
