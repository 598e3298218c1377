import QtQuick
import Quorin.Collection
import Quorin.Data
import Quorin.Ui

ResourceManager {
    quorinTheme: "sounds/music/theme"
    introTransition: "sounds/music/introTransition"
    cardManager: catalogue
    itemRarityColors: [
        ItemRarityColor { itemRarity: Enums.ItemRarity.COMMON; textColor: Theme.text; borderColor: Theme.textMuted },
        ItemRarityColor { itemRarity: Enums.ItemRarity.RARE; textColor: Theme.choice; borderColor: Theme.lake },
        ItemRarityColor { itemRarity: Enums.ItemRarity.EPIC; textColor: Theme.rivalLight; borderColor: Theme.rivalDark },
        ItemRarityColor { itemRarity: Enums.ItemRarity.LEGENDARY; textColor: Theme.amberLight; borderColor: Theme.amberDark },
        ItemRarityColor { itemRarity: Enums.ItemRarity.UNDEFINED; textColor: Theme.textMuted; borderColor: Theme.slateLight }
    ]

    CardCatalogue { id: catalogue }
}
