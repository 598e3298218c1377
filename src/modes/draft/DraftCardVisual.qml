import QtQuick
import Quorin.Engine
import Quorin.Match
import Quorin.MatchView

// An offered card as the match shows it. Out of a match there is no world to stand it in, so its one side is drawn
// flat, centred on its place; it has no back, no collider and no zoom, which the row would switch off anyway.
GameCard {
    readonly property bool showsTips: look.isTooltipShown

    x: parent ? parent.width / 2 : 0
    y: parent ? parent.height / 2 : 0

    IngameCardLayout { id: look; cardCanvasGroup: side; cardLayoutDock: face }

    Surface {
        id: side

        width: 272
        height: 400
        facing: Surface.Upright

        Item { id: face; anchors.fill: parent }
    }
}
