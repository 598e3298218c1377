import QtQuick
import Quorin.Collection
import Quorin.Engine
import Quorin.Ui

// How many lands of one kind a card needs.
CostLayout {
    id: cost

    required property string land

    component Amount: Label {
        x: 27
        width: 23
        height: 32
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
        style: Text.Outline
        styleColor: Theme.seaDark
        font { pixelSize: 21; weight: Font.ExtraBold }
    }

    width: 56
    height: 32
    visible: false
    currency: land
    costText: printed
    costAlternateText: changed

    Sprite { name: "cards/gems/" + cost.land; anchors.fill: parent }
    Item { Amount { id: printed; color: "white" } }
    Item { Amount { id: changed; color: Theme.choice } }
}
