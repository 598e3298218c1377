import QtQuick
import Quorin.Data
import Quorin.Economy
import Quorin.Engine
import Quorin.Match
import Quorin.MatchView
import Quorin.Ui

// A card of the match, upright in its own x-y plane and centred on its position.
GameCard {
    id: card

    component Side: Surface { width: 272; height: 400; facing: Surface.Upright; isDoubleSided: false }
    // The owner's picked card back, once the card is known to be somebody's.
    component Back: Item {
        id: back

        property QtObject account
        property bool isShown: true

        visible: isShown
        anchors.fill: parent

        Sprite { visible: !back.account; anchors { fill: parent; margins: -24 } name: "cards/back" }
        Loader {
            active: back.isShown && !!back.account
            anchors.fill: parent
            sourceComponent: PickedItemVisual { cosmeticItemType: Enums.CosmeticItemType.CARD_BACK; account: back.account }
        }
    }
    component Glints: FxMotes { visible: false; localPosition: "0,0.5,0.05"; sortingOrder: 0; tint: Theme.choice; loops: true; diameter: 40; startDistance: 170; endDistance: 185; scatter: 0.1; rise: 70; seconds: 1.6; stagger: 1.6; isStill: !Quality.isBackgroundAnimated }

    sortingOrder: 100
    onOnMouseEnterCallbacks: layout.PlaySoundFx("sounds/ui/hover")

    IngameCardLayout { id: layout; cardCanvasGroup: zoomable; cardLayoutDock: faceDock; cardBackDock: backSlot }
    PowerLifeComponent {}
    CardZoomComponent { zoomableTransform: zoomable; colliderTransform: collision }
    HighlightCardComponent { gameEntity: card; highlightBaseParticle: glints; highlightOverParticle: sparkles }
    RotationBySpeedScriptBis { enabled: false }

    CollisionComponent {
        id: collision

        // The zoom counts the collider's height in sixths of the card's.
        localScale: Qt.vector3d(1, 6, 1)

        Collider { size: Qt.vector3d(2.72, 4 / 6, 0.02); priority: 3 }
    }

    WorldNode {
        id: zoomable

        Glints { id: glints; count: 3 }
        Glints { id: sparkles; count: 9 }

        Side {
            // A card that can be played rises a little out of the row, so that it is told apart by more than its glow.
            property real lift: layout.isHighlightShown ? 0.3 : 0

            sortingOrder: layout.isTooltipShown ? 1 : 0
            localPosition: Qt.vector3d(0, lift, 0)

            Behavior on lift { NumberAnimation { duration: 150; easing.type: Easing.OutQuad } }

            Item { id: faceDock; anchors.fill: parent; opacity: layout.isRevealed ? 1 : 0 }
            Back { isShown: !layout.isRevealed; account: layout.cardBackAccount }
        }

        WorldNode {
            id: backDock

            localEulerAngles: Qt.vector3d(0, 180, 0)

            Side {
                Sprite { visible: backSlot.children.length === 0; anchors { fill: parent; margins: -24 } name: "cards/back" }
                Item { id: backSlot; anchors.fill: parent }
            }
        }
    }
}
