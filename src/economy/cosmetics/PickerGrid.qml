import QtQuick
import Quorin.Ui

// The scrolling grid in which a picker lays out its tiles.
Item {
    property alias scroll: view

    ScrollPanel {
        id: view

        anchors.fill: parent

        Flow {
            width: parent.width
            spacing: Theme.gap
            padding: Theme.gapSmall
            topPadding: Theme.gap
        }
    }
}
