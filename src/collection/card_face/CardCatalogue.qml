import QtQuick
import Quorin.Collection
import Quorin.Data

CardManager {
    cardTemplate: Component { CardFace {} }
    cardRaritySprites: ({
        COMMON: "cards/rarity/common",
        RARE: "cards/rarity/rare",
        EPIC: "cards/rarity/epic",
        LEGENDARY: "cards/rarity/legendary"
    })
    landCurrencySprites: ({
        human: "cards/gems/human",
        green: "cards/gems/green",
        blue: "cards/gems/blue",
        red: "cards/gems/red",
        yellow: "cards/gems/yellow"
    })
}
