import QtQuick
import Quorin.Economy
import Quorin.Ui

// An emote: what the player says, on parchment.
EmoteVisualLayout {
    speechBubble: bubble
    // The bubble goes first when an emote is destroyed while it shows.
    implicitWidth: bubble ? bubble.width : 0
    implicitHeight: bubble ? bubble.height : 0

    TextHint {
        id: bubble

        textComponent: words
        width: words.width + Theme.gap * 2.6
        height: words.height + Theme.gap * 2

        Halo { color: "black"; reach: 20 }
        Panel { faceTop: Theme.parchment; faceBottom: Theme.parchmentDark; anchors.fill: parent }

        Label {
            id: words

            width: Math.min(implicitWidth, 360)
            color: Theme.ink
            wrapMode: Text.Wrap
            horizontalAlignment: Text.AlignHCenter
            anchors.centerIn: parent
        }
    }
}
