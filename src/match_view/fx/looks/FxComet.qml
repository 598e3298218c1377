import QtQuick
import Quorin.Engine
import Quorin.MatchView

// A bright spark that leaves a trail while it is moved.
SpriteTrail {
    id: comet

    property color hue: "white"
    property bool hasHead: true

    tint: hue
    sortingOrder: 170
    picture: "fx/glow"
    diameter: 80

    Sprite { visible: comet.hasHead; anchors.centerIn: parent; width: 130; height: 130; z: 1; name: "fx/glow"; tint: comet.hue; detail: 0.5 }
    Sprite { visible: comet.hasHead; anchors.centerIn: parent; width: 90; height: 90; z: 1; name: "fx/spark" }
}
