import QtQuick
import Quorin.Engine
import Quorin.Ui

// A ring that beats around whatever may be chosen now, so that a choice is seen by its motion, not only its hue. It
// beats in the steps of the ambient clock, and stays still and bright for a player who wants nothing to move by itself.
Item {
    id: ring

    property bool isOffered: false
    // From 0, the ring at its smallest and brightest, to 1 and back, once in 1.3 seconds. Hidden, it reads no clock.
    readonly property real beat: visible && Quality.isBackgroundAnimated
                                 ? (1 - Math.cos(AmbientClock.time * 2 * Math.PI / 1.3)) / 2 : 0

    visible: isOffered

    Rectangle {
        anchors { fill: parent; margins: -10 }
        radius: width / 2
        color: "transparent"
        border { width: 4; color: Theme.choice }
        scale: 0.96 + 0.14 * ring.beat
        opacity: 1 - 0.65 * ring.beat
    }
}
