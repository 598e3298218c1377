import QtQuick
import Quorin.Economy
import Quorin.Engine
import Quorin.Engine as Engine
import Quorin.Ui

// One emote slot of the profile: the words on a scroll, greyed while the player lacks the emote.
EmoteProfileItemLayout {
    id: slot

    emoteText: words
    emoteBackground: scroll
    grayOverlay: grey
    normalEmoteBackground: "profile/emote_plain"
    setEmoteBackground: "profile/emote_set"
    width: Theme.isSmall ? 260 : 220
    height: Theme.isSmall ? 96 : 78

    Sprite { id: scroll; fillMode: Engine.Sprite.Stretch; anchors.fill: parent }

    Label {
        id: words

        width: parent.width - Theme.gapLarge * 1.5
        color: Theme.ink
        font.pixelSize: Theme.smallSize
        wrapMode: Text.Wrap
        maximumLineCount: 2
        elide: Text.ElideRight
        horizontalAlignment: Text.AlignHCenter
        anchors.centerIn: parent
    }

    Rectangle { id: grey; visible: false; color: Theme.shadow; radius: Theme.radius; anchors { fill: parent; margins: 4 } }
}
