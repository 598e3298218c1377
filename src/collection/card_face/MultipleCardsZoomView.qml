import QtQuick
import Quorin.Collection
import Quorin.Ui

MultipleCardsZoomLayout {
    id: panel

    anchors.fill: parent
    visible: false
    cardRow: cards
    closeButton: veil
    dockTemplate: Component { Clickable { width: 272; height: 400; z: isHovered ? 1 : 0 } }

    Clickable { id: veil; anchors.fill: parent; Rectangle { anchors.fill: parent; color: Theme.veil } }

    Grid {
        id: cards

        anchors.centerIn: parent
        columns: Math.max(5, Math.ceil(visibleChildren.length / 3))
        // Up to three cards leave room for their keywords between them.
        columnSpacing: visibleChildren.length <= 3 ? 244 : 44
        rowSpacing: 64
        scale: Math.min(1.5, panel.width / (width + 2 * columnSpacing), panel.height * 0.8 / Math.max(height, 1))
    }
}
