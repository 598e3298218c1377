import QtQuick
import Quorin.Engine
import Quorin.Ui

// Dims the board behind cards that are laid out to choose from.
Surface {
    id: shade

    sortingOrder: 105
    width: 6000; height: 6000

    NumberAnimation on opacity { running: shade.visible; from: 0; to: 0.85; duration: 300 }

    Rectangle { color: Theme.veil; anchors.fill: parent }
}
