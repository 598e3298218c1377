import QtQuick
import Quorin.Ui

TooltipLayout {
    id: tooltip

    property bool isPaper: false

    tooltipText: words
    width: words.width + Theme.gap * 2
    height: words.height + Theme.gap * 1.3

    Panel {
        radius: Theme.radius * 0.7
        faceTop: tooltip.isPaper ? Theme.parchment : Theme.slate
        faceBottom: tooltip.isPaper ? Theme.parchmentDark : Theme.slateDark
        anchors.fill: parent

        Halo { color: "black"; radius: parent.radius; reach: 18 }
    }

    Label {
        id: words

        width: Math.min(implicitWidth, Theme.textSize * 18)
        color: tooltip.isPaper ? Theme.ink : Theme.text
        font.pixelSize: Theme.isSmall ? Theme.smallSize : Theme.textSize * 0.88
        wrapMode: Text.Wrap
        anchors.centerIn: parent
    }
}
