import QtQuick
import Quorin.Engine
import Quorin.MatchView
import Quorin.Ui

// Marks a token or an orb as one of the answers.
Surface {
    id: mark

    readonly property alias fill: fill

    visible: false
    sortingOrder: 30
    width: 180
    height: 180

    Sprite { id: fill; anchors { fill: parent; margins: -12 } name: "board/token_glow"; detail: 0.5 }
    Sprite {
        anchors.fill: parent
        name: "board/token_choice"

        RotationAnimation on rotation { from: 0; to: 90; duration: 2600; loops: Animation.Infinite; running: mark.visible && Quality.isBackgroundAnimated }
    }
}
