import QtQuick
import Quorin.Collection

// The quorin gem, with the land costs in a column below it or in a row beside it.
CardCostLayout {
    id: costs

    property bool isRow: false
    property real gemSize: 66

    currencyPanel: [quorin]
    currencyPlaces: [gold, human, green, blue, red, yellow]
    implicitWidth: gemSize + (isRow ? lands.width * lands.scale : 0)
    implicitHeight: gemSize

    Grid {
        id: lands

        x: costs.isRow ? costs.gemSize : 5
        y: costs.isRow ? (costs.gemSize - 32 * scale) / 2 : costs.gemSize - 2
        columns: costs.isRow ? 6 : 1
        scale: costs.isRow ? costs.gemSize / 48 * (visibleChildren.length > 2 ? 0.5 : 0.78) : 1
        transformOrigin: Item.TopLeft

        // Hidden, so that the grid neither lays out nor counts a place.
        CostPlace { id: gold; currency: "gold"; visible: false; LandCostIcon { land: "gold" } }
        CostPlace { id: human; currency: "human"; visible: false; LandCostIcon { land: "human" } }
        CostPlace { id: green; currency: "green"; visible: false; LandCostIcon { land: "green" } }
        CostPlace { id: blue; currency: "blue"; visible: false; LandCostIcon { land: "blue" } }
        CostPlace { id: red; currency: "red"; visible: false; LandCostIcon { land: "red" } }
        CostPlace { id: yellow; currency: "yellow"; visible: false; LandCostIcon { land: "yellow" } }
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
