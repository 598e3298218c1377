import QtQuick
import Quorin.Economy

// The frame in which a picker's tile shows its item.
WellSelectionLayout {
    itemDock: dock
    anchors.fill: parent

    Item { id: dock; anchors.fill: parent }
}
