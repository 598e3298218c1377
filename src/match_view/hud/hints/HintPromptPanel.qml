import QtQuick
import Quorin.Engine
import Quorin.MatchView
import Quorin.Ui

// The blocking hint of a guided match: a text or a picture, and a button to go on.
GuiGamePrompt {
    id: prompt

    component HintPicture: Row {
        id: picture

        property alias icons: repeater.model
        property color hue

        visible: false
        spacing: Theme.gapLarge
        anchors.horizontalCenter: parent.horizontalCenter

        Repeater {
            id: repeater

            Medallion { required property string modelData; size: 120; hue: picture.hue; icon: modelData; iconTint: Theme.goldLight }
        }
    }

    hintImages: [lands, combat, quorin]
    textHintDock: words
    promptText: words
    gotItButton: gotIt
    okButton: keep
    cancelButton: redraw
    anchors.fill: parent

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
                icon: "guide"
                iconTint: Theme.goldLight
                anchors.horizontalCenter: parent.horizontalCenter
            }
        }

        HintPicture { id: lands; objectName: "HINT_LANDS"; icons: ["prairie", "forest", "lake", "mountain", "desert"]; hue: Theme.slateLight }
        HintPicture { id: combat; objectName: "HINT_COMBAT"; icons: ["sword", "right", "shield"]; hue: Theme.rubyDark }
        HintPicture { id: quorin; objectName: "HINT_QUORIN"; icons: ["quorin", "plus", "cards"]; hue: Theme.seaLight }

        Label {
            id: words

            width: parent.width
            wrapMode: Text.Wrap
            lineHeight: 1.15
            font.pixelSize: Theme.textSize * 1.15
            horizontalAlignment: Text.AlignHCenter
        }

        Row {
            spacing: Theme.gapLarge
            anchors.horizontalCenter: parent.horizontalCenter

            TextButton { id: redraw; key: "MULLIGAN_REDRAW"; visible: false }
            TextButton { id: keep; key: "MULLIGAN_KEEP"; visible: false }
            TextButton { id: gotIt; key: "HINT_GOT_IT"; isPrimary: true; width: Math.max(implicitWidth, Theme.controlHeight * 3.6) }
        }
    }
}
