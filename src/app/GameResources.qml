import QtQuick
import Quorin.Collection
import Quorin.Data
import Quorin.Economy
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
    itemSelectionTemplates: [
        ItemSelectionTemplate { cosmeticItemType: Enums.CosmeticItemType.AVATAR; row: Component { AvatarSelection {} } },
        ItemSelectionTemplate { cosmeticItemType: Enums.CosmeticItemType.CARD_BACK; row: Component { CardBackSelection {} } },
        ItemSelectionTemplate { cosmeticItemType: Enums.CosmeticItemType.ORB; row: Component { OrbSelection {} } },
        ItemSelectionTemplate { cosmeticItemType: Enums.CosmeticItemType.WELL; row: Component { WellSelection {} } }
    ]

    CardCatalogue { id: catalogue }
}
