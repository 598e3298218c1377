import QtQuick
import Quorin.Engine
import Quorin.Ui

// The icon and text of a button, centred together. The text shrinks when it has too little room.
Item {
    id: caption

    property alias label: label
    property alias text: label.text
    property alias key: label.key
    property alias sprite: sprite
    property real iconWidth: height * 0.52
    property real iconHeight: iconWidth
    property color color: Theme.text
    // A size that the text keeps, for a row whose captions share one; 0 lets the height decide.
    property real fixedSize: 0
    readonly property real iconRoom: !sprite.name ? 0 : iconWidth + (label.text ? Theme.gapSmall * 1.5 : 0)

    implicitWidth: iconRoom + measure.advanceWidth
    anchors { fill: parent; leftMargin: Theme.captionMargin; rightMargin: Theme.captionMargin }

    TextMetrics { id: measure; font: label.font; text: label.text.replace(/<[^>]*>/g, "") }

    Sprite {
        id: sprite

        x: (caption.width - caption.iconRoom - label.contentWidth) / 2
        width: caption.iconWidth
        height: caption.iconHeight
        tint: caption.color
        anchors.verticalCenter: parent.verticalCenter
    }

    Title {
        id: label

        color: caption.color
        font.pixelSize: caption.fixedSize > 0 ? caption.fixedSize : Math.max(1, Math.min(caption.height * 0.44, Theme.titleSize))
        fontSizeMode: Text.HorizontalFit
        // A phone's reader needs the theme's smallest size, however long the caption.
        minimumPixelSize: Theme.isSmall ? Math.min(Theme.smallSize, font.pixelSize) : 1
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
        anchors { fill: parent; leftMargin: caption.iconRoom; topMargin: font.pixelSize * 0.1 }
    }
}
