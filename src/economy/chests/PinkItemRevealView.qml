import QtQuick
import Quorin.Collection
import Quorin.Economy
import Quorin.Engine
import Quorin.Engine as Engine
import Quorin.Ui

// A keepsake of a coral chest: a glowing pearl that bursts at a click and shows the gold card or the item inside.
PinkChestItemRevealFx {
    id: reveal

    property real burst: 0

    animator: explosion
    mythicCardDock: cardPlace
    avatarEntry: avatarPlace
    orbEntry: orbPlace
    cardBackEntry: cardBackPlace
    wellEntry: wellPlace
    itemNameText: name
    boxCollider: hit
    rarityImage: rarity
    rarityNamePanel: rarityPanel
    rarityNameText: rarityName
    commonRaritySprite: "cards/rarity/common"
    rareRaritySprite: "cards/rarity/rare"
    epicRaritySprite: "cards/rarity/epic"
    legendaryRaritySprite: "cards/rarity/legendary"
    commonAudioClip: "sounds/card/flip"
    rareAudioClip: "sounds/ui/shine"
    epicAudioClip: "sounds/ui/reward"
    legendaryAudioClip: "sounds/intro/comet"
    width: 272
    height: 400

    Item {
        id: shell

        visible: false
        anchors.fill: parent

        Animator {
            id: explosion

            entry: "Idle"
            Clip { name: "Idle"; duration: 0.01; Track { target: reveal; property: "burst"; values: [0, 0] } }
            Clip { name: "Explode"; duration: 0.7; Track { target: reveal; property: "burst"; values: [0, 1] } }
        }

        Glow { tint: "#ff8fd0"; opacity: 0.8 * (1 - reveal.burst); width: parent.width * 1.4; height: width; anchors.centerIn: parent }
        Sprite {
            name: "chests/button_pink"
            width: parent.width * 0.7
            height: width
            scale: 1 + reveal.burst * 0.6
            opacity: 1 - reveal.burst
            anchors.centerIn: parent
        }
        Sprite { name: "chests/flash"; opacity: Math.sin(reveal.burst * Math.PI); fillMode: Engine.Sprite.Stretch; anchors { fill: parent; margins: -50 } }
    }

    Item { id: cardPlace; visible: false; anchors.fill: parent }
    Item { id: avatarPlace; visible: false; width: parent.width * 0.85; height: width; anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: 30 } }
    Item { id: orbPlace; visible: false; width: parent.width * 0.8; height: width; anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: 40 } }
    Item { id: cardBackPlace; visible: false; width: parent.width * 0.62; height: width * 1.47; anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: 10 } }
    Item { id: wellPlace; visible: false; width: parent.width * 0.8; height: width; anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: 40 } }

    Panel {
        id: rarityPanel

        visible: false
        width: parent.width
        height: column.height + Theme.gap
        anchors.bottom: parent.bottom

        Column {
            id: column

            spacing: 2
            width: parent.width - Theme.gap
            anchors.centerIn: parent

            Row {
                spacing: Theme.gapSmall
                anchors.horizontalCenter: parent.horizontalCenter

                Sprite { id: rarity; width: 30; height: 30 }
                Label { id: rarityName; font.pixelSize: Theme.smallSize; anchors.verticalCenter: parent.verticalCenter }
            }

            Title {
                id: name

                width: parent.width
                font.pixelSize: Theme.headingSize * 0.8
                fontSizeMode: Text.HorizontalFit
                horizontalAlignment: Text.AlignHCenter
            }
        }
    }

    Clickable { id: hit; interactable: false; anchors.fill: parent }
}
