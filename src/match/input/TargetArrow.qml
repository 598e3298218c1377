import QtQuick
import Quorin.Engine
import Quorin.Match
import Quorin.Ui

DragArrow {
    sortingOrder: 500
    firstPart: first
    secondPart: second
    dockMarker: marker
    arrowIntroAudioClip: "sounds/match/arrowIntro"
    arrowLoopAudioClip: "sounds/match/arrowLoop"
    arrowOutroAudioClip: "sounds/match/arrowOutro"

    ArrowStretch { id: first }
    ArrowStretch { id: second; isBarbed: true }

    WorldNode {
        id: marker

        sortingOrder: 1

        Surface {
            width: 56; height: 56

            Rectangle {
                radius: width / 2
                color: Theme.seaDark
                border { color: Theme.choice; width: 7 }
                anchors.fill: parent

                Rectangle { width: 20; height: 20; radius: 10; color: Theme.text; anchors.centerIn: parent }
            }
        }
    }
}
