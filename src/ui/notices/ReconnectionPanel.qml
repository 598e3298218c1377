import QtQuick
import Quorin.Engine
import Quorin.Ui

// Covers the game while a lost connection is being resumed.
Item {
    anchors.fill: parent
    onVisibleChanged: if (visible) ticks.ResetLoopCount()

    // Three ticks as it appears, like a clock that waits.
    SoundLoopController { id: ticks; mySound: tick; loopCount: 3 }
    AudioSource { id: tick; clip: "sounds/ui/tick" }

    Veil {}

    DialogFrame {
        titleKey: "CONNECTION_INTERRUPTED_TITLE"

        Spinner { anchors.horizontalCenter: parent.horizontalCenter }

        Label {
            key: "CONNECTION_INTERRUPTED_TEXT"
            width: parent.width
            wrapMode: Text.Wrap
            horizontalAlignment: Text.AlignHCenter
        }
    }
}
