import QtQuick
import Quorin.Economy
import Quorin.Engine
import Quorin.Ui

// A picker's tile: the item, its name and rarity, the mark of the item in use and, for an avatar, its emotes.
ProfileItemLayout {
    id: tile

    // A card back stands like a card.
    property bool isTall: false

    selectionButton: hit
    itemNameText: name
    rarityText: rarity
    itemDock: preview
    greyMaskPanel: mask
    selectionPanel: inUse
    emoteCountPanel: emotes
    emoteCountText: emoteCount
    rarityColor: Theme.textMuted
    rarityTextColor: Theme.text
    width: Theme.isSmall ? 250 : 200
    // Room for the name and a rarity line under the preview, whether or not this item has a rarity line.
    height: preview.y + preview.height + Theme.gapSmall * 2 + name.implicitHeight + 2 + rarity.implicitHeight

    Clickable { id: hit; anchors.fill: parent }

    Panel {
        id: frame

        readonly property bool isLit: hit.interactable && hit.isHovered

        anchors.fill: parent
        radius: Theme.radius
        edge: Theme.edge * 1.5
        edgeTop: isLit ? Theme.choice : Qt.lighter(tile.rarityColor, 1.4)
        edgeBottom: isLit ? Theme.lake : tile.rarityColor
        scale: hit.isPressed ? 0.97 : 1

        Rectangle {
            radius: frame.radius - frame.edge
            height: preview.height + Theme.gap
            anchors { left: parent.left; right: parent.right; top: parent.top; margins: frame.edge }
            gradient: Gradient {
                GradientStop { position: 0; color: Qt.alpha(tile.rarityColor, 0.55) }
                GradientStop { position: 1; color: Theme.seaDark }
            }
        }
    }

    Item {
        id: preview

        width: tile.width - Theme.gapLarge * (tile.isTall ? 2.5 : 1.5)
        height: tile.isTall ? width * 1.4 : width
        anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: Theme.gapSmall }
    }

    // Hung under the preview, so that a name without a rarity line stands where the others do.
    Column {
        spacing: 2
        anchors { left: parent.left; right: parent.right; top: preview.bottom; margins: Theme.gapSmall }

        Title {
            id: name

            width: parent.width
            font.pixelSize: Theme.textSize
            fontSizeMode: Text.HorizontalFit
            minimumPixelSize: Theme.isSmall ? Theme.smallSize : 11
            horizontalAlignment: Text.AlignHCenter
        }

        Label {
            id: rarity

            visible: false
            width: parent.width
            color: tile.rarityTextColor
            font.pixelSize: Theme.smallSize
            horizontalAlignment: Text.AlignHCenter
        }
    }

    Panel {
        id: emotes

        visible: false
        width: emoteCount.implicitWidth + Theme.gap * 1.5
        height: Theme.controlHeight * 0.55
        radius: height / 2
        anchors { left: parent.left; top: parent.top; margins: Theme.gapSmall }

        Label { id: emoteCount; font.pixelSize: Theme.smallSize; font.bold: true; anchors.centerIn: parent }
    }

    Rectangle {
        id: mask

        visible: false
        color: Theme.shadow
        radius: Theme.radius
        anchors.fill: parent
    }

    Panel {
        id: inUse

        visible: false
        width: inUseLabel.implicitWidth + Theme.gapLarge
        height: Theme.controlHeight * 0.6
        radius: height / 2
        faceTop: Theme.success
        faceBottom: Qt.darker(Theme.success, 1.8)
        anchors { right: parent.right; top: parent.top; margins: -Theme.gapSmall }

        Label { id: inUseLabel; key: "PROFILE_ITEM_IN_USE"; color: Theme.ink; font.bold: true; font.pixelSize: Theme.smallSize; anchors.centerIn: parent }
    }
}
