import QtQuick
import Quorin.Engine
import Quorin.Engine as Engine
import Quorin.MatchView
import Quorin.Ui

CardAttributeModificationFx {
    id: fx

    property color hue: Theme.success
    // On the card, beside the number that changes.
    property vector3d place: Qt.vector3d(-0.6, 1.5, 0)

    duration: 0.25
    sound: "sounds/match/buff"
    quantityText: number.label
    cardFlashSprite: flash
    attributeText: holder

    Surface {
        id: flash

        facing: Surface.Upright
        sortingOrder: 2
        width: 280
        height: 408

        Sprite { anchors.fill: parent; name: "fx/sheen"; tint: fx.hue; fillMode: Engine.Sprite.Stretch; detail: 0.5 }
    }

    // The effect shrinks it to a fifth.
    WorldNode {
        id: holder

        localPosition: fx.place
        localScale: "0.1,0.1,0.1"

        FxNumber { id: number; floats: false; color: fx.hue; localPosition: "0,0,0"; localScale: "5,5,5" }
    }
}
