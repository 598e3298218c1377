import QtQuick
import Quorin.MatchView
import Quorin.Ui

// The tutorial's arrow over what the player should choose. It bobs while it is shown.
HintArrow {
    id: pointer

    width: 96
    height: 120

    Item {
        id: body

        width: parent.width
        height: parent.height

        Glow { tint: Theme.amberLight; opacity: 0.55; width: 150; height: 150; anchors.centerIn: arrow }
        Medallion {
            id: arrow

            size: 84
            hue: Theme.amberDark
            icon: "down"
            iconTint: Theme.goldLight
            iconScale: 0.62
            anchors { horizontalCenter: parent.horizontalCenter; top: parent.top }
        }
    }

    SequentialAnimation {
        running: pointer.visible
        loops: Animation.Infinite

        NumberAnimation { target: body; property: "y"; from: 0; to: 22; duration: 420; easing.type: Easing.InOutSine }
        NumberAnimation { target: body; property: "y"; from: 22; to: 0; duration: 420; easing.type: Easing.InOutSine }
    }
}
