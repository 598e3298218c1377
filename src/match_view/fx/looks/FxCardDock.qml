import QtQuick
import Quorin.Engine
import Quorin.MatchView

// Holds a card during its move. One that `flips` starts with the card's back to the viewer.
WorldNode {
    id: dock

    property bool flips

    Animator {
        entry: dock.flips ? "Flip" : ""

        Clip { name: "Flip"; duration: 0.32; Track { target: dock; property: "localEulerAngles"; values: [Qt.vector3d(0, 180, 0), Qt.vector3d(0, 0, 0)] } }
    }
}
