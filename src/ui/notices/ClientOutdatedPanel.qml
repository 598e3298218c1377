import QtQuick
import Quorin.Ui

// A strip at the bottom of the screen, which leaves the game playable.
Panel {
    width: row.width + Theme.gapLarge * 2
    height: Theme.controlHeight * 0.8
    edgeTop: Theme.danger
    edgeBottom: Theme.rubyLight
    faceTop: Theme.rubyDark
    anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: Theme.gapSmall }

    Row {
        id: row

        spacing: Theme.gap
        anchors.centerIn: parent

        Icon { icon: "warning"; size: notice.height }
        Label { id: notice; key: "CLIENT_OUTDATED_TEXT"; font.pixelSize: Theme.smallSize }
    }
}
