import QtQuick
import Quorin.Ui

// Covers the game while a lost connection is being resumed.
Item {
    anchors.fill: parent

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
