import QtQuick
import Quorin.Ui

PromptPanelLayout {
    id: panel

    property string icon: isQuestion ? "question" : "info"

    okPrompt: frame
    okButton: ok
    cancelButton: cancel
    okPromptText: message
    anchors.fill: parent

    Veil { color: panel.backdropColor }

    DialogFrame {
        id: frame

        spacing: Theme.gapLarge

        Item {
            width: parent.width
            height: 1

            Medallion {
                size: 92
                y: -frame.padding - size / 2
                hue: Theme.seaLight
                icon: panel.icon
                iconTint: Theme.goldLight
                anchors.horizontalCenter: parent.horizontalCenter
            }
        }

        Label {
            id: message

            width: parent.width
            height: Math.min(implicitHeight, 640)
            clip: implicitHeight > height
            wrapMode: Text.Wrap
            lineHeight: 1.15
            font.pixelSize: Theme.textSize * 1.15
            horizontalAlignment: Text.AlignHCenter
        }

        Row {
            spacing: Theme.gapLarge
            anchors.horizontalCenter: parent.horizontalCenter

            QuorinButtonDock { id: cancel; width: Math.max(implicitWidth, Theme.controlHeight * 3.6) }
            QuorinButtonDock { id: ok; width: Math.max(implicitWidth, Theme.controlHeight * 3.6); isPrimary: true }
        }
    }
}
