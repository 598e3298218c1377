import QtQuick
import Quorin.Economy
import Quorin.Ui

// A page of one kind of item: its tiles in rows, scrolled when they are many.
MarketPageLayout {
    id: page

    pageDock: grid
    visible: false

    ScrollPanel {
        id: scroll

        anchors.fill: parent

        Flow {
            id: grid

            width: parent.width
            spacing: Theme.gap
            padding: Theme.gapSmall
        }
    }
}
