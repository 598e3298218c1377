import QtQuick
import Quorin.Engine
import Quorin.Ui

LoadingDialog {
    id: dialog

    loadingText: caption
    loadingDotText: dots
    anchors.fill: parent

    Veil {}

    // A soft tick each time the row of dots starts again.
    PlaySoundOnParticleDeath { audioParticle: restart; count: dialog.currentDotCount; minPitch: 0.95; maxPitch: 1.05 }
    AudioSource { id: restart; clip: "sounds/ui/tick"; volume: 0.6 }

    DialogFrame {
        width: Theme.isSmall ? 820 : 640
        spacing: Theme.gapSmall

        Spinner { size: 150; anchors.horizontalCenter: parent.horizontalCenter }

        Title {
            id: caption

            width: parent.width
            font.pixelSize: Theme.headingSize
            wrapMode: Text.Wrap
            horizontalAlignment: Text.AlignHCenter
        }

        Label {
            id: dots

            width: parent.width
            height: Theme.textSize
            color: Theme.choice
            font { bold: true; letterSpacing: 8 }
            horizontalAlignment: Text.AlignHCenter
        }
    }
}
