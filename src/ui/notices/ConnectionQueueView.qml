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

            // The title face, as for every large figure: the text face's bold figures stand so far apart that
            // the narrow space between French groups of thousands ("1 234") reads as one more gap between figures.
            Label {
                id: place

                color: Theme.choice
                font { family: Theme.titleFont; pixelSize: Theme.titleSize * 1.4; bold: true }
                anchors.verticalCenter: parent.verticalCenter
            }
        }
    }
}
