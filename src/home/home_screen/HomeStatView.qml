import QtQuick
import Quorin.Engine
import Quorin.Home
import Quorin.Ui

// The world's figures, at the home screen's upper left. Figures that have not arrived take no line.
HomeStatLayout {
    id: stats

    width: Theme.isSmall ? 440 : 360
    height: column.height + Theme.gap * 2
    x: Theme.gapLarge
    y: Theme.isSmall ? 256 : 150

    Panel {
        visible: stats.isOnHomeScreen
        opacity: 0.92
        anchors.fill: parent

        Halo { color: "black"; reach: 24 }

        Column {
            id: column

            y: Theme.gap
            x: Theme.gap
            width: parent.width - Theme.gap * 2
            spacing: Theme.gapSmall

            Title { key: "INFO_TITLE"; font.pixelSize: Theme.headingSize * 0.8; width: parent.width; elide: Text.ElideRight }

            Repeater {
                model: [stats.nbConnectedText, stats.nbGamesText, stats.findingConstructedText, stats.findingNormalText,
                        stats.findingArenaText, stats.durationAverageFindGame]

                Label {
                    required property string modelData

                    text: modelData
                    visible: modelData !== ""
                    color: Theme.text
                    font.pixelSize: Theme.smallSize
                    wrapMode: Text.WordWrap
                    width: column.width
                }
            }
        }
    }
}
