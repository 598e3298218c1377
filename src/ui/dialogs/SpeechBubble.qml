import QtQuick
import Quorin.Engine
import Quorin.Ui

// A parchment bubble with a tail on either side.
TextSpeech {
    id: bubble

    component Tail: Rectangle {
        z: -1
        width: 28
        height: 28
        rotation: 45
        color: Theme.parchmentDark
        border { width: Theme.edge; color: Theme.goldDark }
        anchors.verticalCenter: parent.verticalCenter
    }

    textComponent: words
    discardButton: button
    leftArrow: leftTail
    rightArrow: rightTail
    textSpeed: 0.025
    spaceSpeed: 0.04
    implicitWidth: words.width + Theme.gap * 2.6
    implicitHeight: words.height + Theme.gap * 2

    AudioSource {}
    Halo { color: "black"; reach: 20 }
    Tail { id: leftTail; x: -width / 2; visible: false }
    Tail { id: rightTail; x: bubble.width - width / 2; visible: false }
    Panel { faceTop: Theme.parchment; faceBottom: Theme.parchmentDark; anchors.fill: parent }

    Clickable {
        id: button

        clickSound: ""
        anchors.fill: parent

        Label {
            id: words

            width: Math.min(implicitWidth, Theme.textSize * 17)
            color: Theme.ink
            wrapMode: Text.Wrap
            horizontalAlignment: Text.AlignHCenter
            anchors.centerIn: parent
        }
    }
}
