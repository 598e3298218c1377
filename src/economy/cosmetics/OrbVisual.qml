import QtQuick
import Quorin.Economy
import Quorin.Engine

// One orb, as large as what holds it: its body behind, its glass in front, a shadow to stand on. A board orb takes
// the body and the glass into its own places around the avatar.
OrbVisualLayout {
    id: visual

    property alias picture: body.name
    // The glass is drawn for the board orb's frame, where it fills 112 of its 180 points; the body fills 94 of 100.
    readonly property real glassScale: 180 / 112 * 0.94

    orbBackElement: back
    orbFrontElement: front
    orbGlass: glass
    orbGlassBroken: shards
    orbBase: base
    anchors.fill: parent

    Rectangle {
        id: base

        width: parent.width * 0.72
        height: parent.height * 0.14
        radius: height / 2
        color: "black"
        opacity: 0.35
        anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: -height * 0.3 }
    }
    Item {
        id: back

        anchors.fill: parent

        Sprite { id: body; anchors.fill: parent }
    }
    Item {
        id: front

        // Together with its body it is scaled to it; in a board orb's front place it fills the frame.
        width: parent === visual ? visual.width * visual.glassScale : (parent ? parent.width : 0)
        height: width
        anchors.centerIn: parent

        Sprite { id: glass; name: "board/orb_glass"; anchors.fill: parent }
        Sprite { id: shards; name: "board/orb_broken"; anchors.fill: parent }
    }
}
