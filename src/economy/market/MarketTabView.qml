import QtQuick
import Quorin.Economy
import Quorin.Engine
import Quorin.Engine as Engine
import Quorin.Ui

// A tab above the market's pages: a small picture of one of its items, when it has one, and the kind's name.
FeaturedMarketTabLayout {
    id: tab

    interactionButton: hit
    itemNameText: caption.label
    itemImage: picture
    readonly property real pictureRoom: picture.visible ? height * 1.45 + Theme.edge * 3 + Theme.gapSmall : Theme.gap
    readonly property real preferredWidth: Math.max(Theme.isSmall ? 220 : 170,
                                                    caption.implicitWidth + pictureRoom + Theme.gap)
    readonly property int tabCount: parent ? parent.visibleChildren.length : 1
    // A tab with too little room leaves its picture out, so that its name can still be read.
    readonly property bool isCramped: width < preferredWidth

    // The tabs share the row when they are too many for their own widths.
    width: parent ? Math.min(preferredWidth, (parent.width - parent.spacing * (tabCount - 1)) / tabCount) : preferredWidth
    height: parent ? parent.height : Theme.controlHeight

    Clickable { id: hit; anchors.fill: parent }

    ButtonFace { id: face; control: hit; isPrimary: tab.isCurrentPage }

    Sprite {
        id: picture

        visible: false
        fillMode: Engine.Sprite.Crop
        width: tab.isCramped ? 0 : height * 1.45
        anchors { left: parent.left; top: parent.top; bottom: parent.bottom; margins: Theme.edge * 3 }
    }

    Caption {
        id: caption

        color: face.captionColor
        anchors.leftMargin: tab.isCramped ? Theme.gap : tab.pictureRoom
    }
}
