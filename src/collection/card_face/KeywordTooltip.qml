import QtQuick
import Quorin.Ui

TooltipLayout {
    width: parent ? parent.width : 0
    height: explanation.height + 22
    tooltipText: explanation

    Panel { anchors.fill: parent; radius: 10; edge: 1.5 }

    Label {
        id: explanation

        x: 12
        y: 11
        width: parent.width - 24
        wrapMode: Text.Wrap
        // Read at arm's length on a small screen.
        font.pixelSize: Theme.isSmall ? Theme.smallSize : 16
    }
}
