import QtQuick
import Quorin.Engine
import Quorin.MatchView

// Marks a cell or a land as one of the answers.
Surface {
    readonly property alias fill: fill

    visible: false
    sortingOrder: 20
    width: 224
    height: 140

    Sprite { id: fill; anchors.fill: parent; name: "board/cell_fill"; detail: 0.5 }
    Sprite { anchors.fill: parent; name: "board/cell_choice" }
}
