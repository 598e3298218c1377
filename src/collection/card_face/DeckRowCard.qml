import QtQuick
import Quorin.Collection
import Quorin.Engine
import Quorin.Engine as Engine
import Quorin.Ui

CardMiniLayout {
    id: row

    component Border: Rectangle { anchors.fill: parent; radius: 4; color: "transparent" }

    width: 420
    height: 56
    interactionButton: button
    cardCount: count
    cardName: title
    cardCostLayout: costs
    cardIllustration: illustration
    cardGrayMask: grayMask
    goldBorderPanel: goldBorder
    cardsMissingBorderPanel: missingBorder
    missingCardsQuantityColor: Theme.danger

    // On a long row the picture keeps the proportions of a short one, at the row's right, and fades into the
    // row on its left: stretched over the whole row it would show only a sliver of the art.
    Rectangle { color: Theme.slateDark; radius: 4; anchors { fill: parent; margins: 1 } }
    Sprite {
        id: illustration

        width: Math.min(parent.width - 2, parent.height * 7.5)
        fillMode: Engine.Sprite.Crop
        anchors { right: parent.right; top: parent.top; bottom: parent.bottom; margins: 1 }
    }
    // Under the fade and the count, so that a missing card's picture fades as an owned one does.
    Sprite { id: grayMask; anchors.fill: illustration; name: illustration.name; fillMode: Engine.Sprite.Crop; tint: Theme.seaDark; opacity: 0.6; visible: false }
    Rectangle {
        visible: illustration.width < row.width - 2
        width: Math.min(illustration.width * 0.4, row.height * 3)
        anchors { left: illustration.left; top: illustration.top; bottom: illustration.bottom }
        gradient: Gradient {
            orientation: Gradient.Horizontal
            GradientStop { position: 0; color: Theme.slateDark }
            GradientStop { position: 1; color: "transparent" }
        }
    }

    Rectangle {
        id: countPlate

        anchors { right: parent.right; top: parent.top; bottom: parent.bottom; margins: 1 }
        width: Theme.isSmall ? 80 : 52
        color: Theme.slateDark

        Label { id: count; anchors.centerIn: parent; color: Theme.goldLight; font { pixelSize: Theme.isSmall ? Theme.smallSize : 22; bold: true } }
    }

    CardCosts { id: costs; x: 4; anchors.verticalCenter: parent.verticalCenter; isRow: true; gemSize: Theme.isSmall ? 80 : 48 }

    Label {
        id: title

        anchors { left: costs.right; right: countPlate.left; margins: 6; top: parent.top; bottom: parent.bottom }
        verticalAlignment: Text.AlignVCenter
        style: Text.Outline
        styleColor: Theme.seaDark
        font { family: Theme.titleFont; pixelSize: Theme.isSmall ? Theme.textSize : 23; bold: true }
        fontSizeMode: Text.HorizontalFit
        minimumPixelSize: Theme.isSmall ? Theme.smallSize : 14
        // A phone's row has the height of two lines, for a long name at the size it needs.
        wrapMode: Theme.isSmall ? Text.WordWrap : Text.NoWrap
        maximumLineCount: 2
        elide: Text.ElideRight
    }

    Border { border { width: 1.5; color: Theme.slateLight } }
    Border { id: goldBorder; visible: false; border { width: 3; color: Theme.gold } }
    Border { id: missingBorder; visible: false; border { width: 3; color: Theme.danger } }
    Border { visible: button.isHovered; color: button.isPressed ? Theme.veil : "transparent"; border { width: 2; color: Theme.choice } }
    Clickable { id: button; anchors.fill: parent }
}
