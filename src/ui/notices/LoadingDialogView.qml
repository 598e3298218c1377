import QtQuick
import Quorin.Ui

LoadingDialog {
    loadingText: caption
    loadingDotText: dots
    anchors.fill: parent

    Veil {}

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
