import QtQuick
import Quorin.Engine
import Quorin.MatchView
import Quorin.Ui

// The guide of the tutorial: an old sage in a ringed portrait, who speaks in a bubble at his side.
Item {
    id: guide

    anchors.fill: parent
    transformOrigin: Item.Bottom

    AttentionComponent {
        speechTemplate: Component { SpeechBubble { textSpeed: 0.02; spaceSpeed: 0.03 } }
        elementDock: speechDock
        textPanelDock: speechDock
    }

    // Each time he appears he hops up, lands, and then his bubble pops open.
    Animator {
        entry: "Hop"

        Clip {
            name: "Hop"
            duration: 0.6
            Cue { name: "PlayFrogJump"; time: 0 }
            Cue { name: "PlayFrogStomp"; time: 0.4 }
            Cue { name: "PlayWendikBubble"; time: 0.55 }
        }

        onOnCue: name => sounds[name]()
    }
    PlayWendikSounds { id: sounds; wendikBubble: bubble; frogJump: hop; frogStomp: landing }
    AudioSource { id: hop; clip: "sounds/guide/hop" }
    AudioSource { id: landing; clip: "sounds/guide/land" }
    AudioSource { id: bubble; clip: "sounds/ui/bubble" }

    Glow { tint: Theme.amberLight; opacity: 0.45; anchors { fill: portrait; margins: -40 } }
    Medallion {
        id: portrait

        size: parent.width * 0.8
        hue: Theme.seaLight
        icon: "guide"
        iconTint: Theme.goldLight
        iconScale: 0.7
        anchors.centerIn: parent
    }
    Panel {
        width: name.implicitWidth + Theme.gap * 2
        height: name.implicitHeight + Theme.gapSmall
        radius: height / 2
        anchors { horizontalCenter: portrait.horizontalCenter; verticalCenter: portrait.bottom }

        Label { id: name; key: "GUIDE_NAME"; font.weight: Font.DemiBold; anchors.centerIn: parent }
    }

    // The bubble is placed beside the portrait, on the side toward the middle of the screen.
    Item { id: speechDock; width: 1; height: parent.height }
}
