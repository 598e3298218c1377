import QtQuick
import Quorin.Data
import Quorin.Economy
import Quorin.Engine
import Quorin.MatchView
import Quorin.Ui

// A player's deck as a stack of card backs beside the player's panel, one back for each level that the deck still
// reaches.
IngameDeckLayout {
    id: pile

    thicknessLevels: [1, 4, 8, 12, 16, 20, 25]
    deckOffset: Qt.vector3d(0.035, 0.06, 0)
    deckDock: dock
    sortingOrder: 5
    cardBackTemplate: Component {
        WorldNode {
            id: back

            property point shadowOffset
            property QtObject account

            Surface {
                width: 136
                height: 200
                facing: Surface.Upright

                Rectangle { x: back.shadowOffset.x; y: -back.shadowOffset.y; width: parent.width; height: parent.height; radius: 10; color: Theme.shadow }
                PickedItemVisual { cosmeticItemType: Enums.CosmeticItemType.CARD_BACK; account: back.account; anchors { fill: parent; margins: -12 } }
            }
        }
    }

    WorldNode { id: dock; localScale: Qt.vector3d(0.5, 0.5, 0.5) }
}
