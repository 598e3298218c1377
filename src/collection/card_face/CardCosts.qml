import QtQuick
import Quorin.Collection

// The quorin gem, with the land costs in a column below it or in a row beside it.
CardCostLayout {
    id: costs

    property bool isRow: false
    property real gemSize: 66

    currencyPanel: [quorin, gold, human, green, blue, red, yellow]
    implicitWidth: gemSize + (isRow ? lands.width * lands.scale : 0)
    implicitHeight: gemSize

    Grid {
        id: lands

        x: costs.isRow ? costs.gemSize : 5
        y: costs.isRow ? (costs.gemSize - 32 * scale) / 2 : costs.gemSize - 2
        columns: costs.isRow ? 6 : 1
        scale: costs.isRow ? (visibleChildren.length > 2 ? 0.5 : 0.78) : 1
        transformOrigin: Item.TopLeft

        LandCostIcon { id: gold; land: "gold" }
        LandCostIcon { id: human; land: "human" }
        LandCostIcon { id: green; land: "green" }
        LandCostIcon { id: blue; land: "blue" }
        LandCostIcon { id: red; land: "red" }
        LandCostIcon { id: yellow; land: "yellow" }
    }

    CostLayout {
        id: quorin

        currency: "quorin"
        costText: printed.label
        costAlternateText: changed.label

        StatGem { id: printed; gem: "quorin"; width: costs.gemSize }
        StatGem { id: changed; gem: "changed"; width: costs.gemSize; visible: false }
    }
}
