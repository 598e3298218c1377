import QtQuick
import Quorin.Economy
import Quorin.Engine
import Quorin.Ui

// One chest on its stand: it rises under the pointer and shakes open at a click.
ChestLayout {
    id: chest

    property string picture
    property real lift: 0
    property real burst: 0

    animator: animator
    clickArea: hit
    anchors.fill: parent

    Animator {
        id: animator

        entry: "Rest"
        Clip { name: "Rest"; duration: 0.2; Track { target: chest; property: "lift"; values: [null, 0] } }
        Clip { name: "Hover"; flag: "IsMouseOver"; duration: 0.2; Track { target: chest; property: "lift"; values: [null, 1] } }
        Clip { name: "Still"; flag: "IsMouseOver"; when: false; duration: 0.2; Track { target: chest; property: "lift"; values: [null, 0] } }
        Clip { name: "Appear"; duration: 0.45; Track { target: body; property: "scale"; values: [0.4, 1.08, 1] } Track { target: body; property: "opacity"; values: [0, 1] } }
        Clip { name: "Open"; duration: 0.6; Track { target: chest; property: "burst"; values: [0, 1, 0] } }
    }

    Glow { tint: "white"; opacity: 0.25 + chest.lift * 0.35; width: parent.width * 1.3; height: width; anchors.centerIn: parent }

    Item {
        id: body

        anchors.fill: parent

        Sprite {
            name: chest.picture
            anchors.fill: parent
            y: -chest.lift * 14
            rotation: Math.sin(chest.burst * Math.PI * 6) * 6 * chest.burst
            scale: 1 + chest.burst * 0.12
        }
    }

    Clickable { id: hit; interactable: false; anchors { fill: parent; margins: parent.width * 0.12 } }
}
