import QtQuick
import Quorin.Ui

// A slate card of an event screen: a title, then its children in a column.
Panel {
    id: card

    default property alias items: column.data
    property alias titleKey: heading.key

    width: Theme.isSmall ? 860 : 660
    height: column.y + column.height + Theme.gapLarge

    Halo { color: "black"; reach: 30; strength: 0.45 }
    Hitbox { anchors.fill: parent }

    Title {
        id: heading

        x: Theme.gapLarge
        y: Theme.gapLarge * 0.7
        width: parent.width - x * 2
        font.pixelSize: Theme.headingSize
        fontSizeMode: Text.HorizontalFit
    }

    Column {
        id: column

        x: Theme.gapLarge
        y: heading.y + heading.height + Theme.gap
        width: parent.width - x * 2
        spacing: Theme.gap
    }
}
