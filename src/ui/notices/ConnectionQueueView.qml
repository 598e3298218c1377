import QtQuick
import Quorin.Ui

ConnectionQueueProgressLayout {
    indexText: place
    anchors.fill: parent

    Veil {}

    DialogFrame {
        titleKey: "CONNECTION_QUEUE_TITLE"

        Label {
            key: "CONNECTION_QUEUE_TEXT"
            width: parent.width
            wrapMode: Text.Wrap
            horizontalAlignment: Text.AlignHCenter
        }

        Row {
            spacing: Theme.gapLarge
            anchors.horizontalCenter: parent.horizontalCenter

            Spinner {}

            Label {
                id: place

                color: Theme.choice
                font { pixelSize: Theme.titleSize * 1.4; bold: true }
                anchors.verticalCenter: parent.verticalCenter
            }
        }
    }
}
