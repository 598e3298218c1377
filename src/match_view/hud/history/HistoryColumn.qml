import QtQuick
import Quorin.Engine
import Quorin.MatchView
import Quorin.Ui

// The last events of the match, as a column of icons along the right edge, newest on top. Holding an icon shows
// what played what onto what, beside the column.
HistoryLogLayout {
    id: log

    readonly property real iconSize: Theme.isSmall ? 84 : 64

    // On the small screen the turn's vial stands below the column: fewer icons keep clear of it.
    maxHistorySize: Theme.isSmall ? 5 : 7
    width: iconSize + 20
    height: column.implicitHeight + 20
    historyElementTemplate: Component { HistoryIcon { size: log.iconSize } }
    playCardSprite: "icons/play-card"
    discardCardSprite: "icons/discard"
    attackSprite: "icons/swords"
    activateStructureSprite: "icons/activate"
    drawCardSprite: "icons/draw"
    gainQuorinSprite: "icons/quorin"
    fatigueSprite: "icons/fatigue"
    whitePlayerHistoryColor: Theme.gold
    blackPlayerHistoryColor: Theme.rivalLight
    historyLogParent: column
    historyDetailPanel: detail
    historyDetailOrbDock: orbDock
    historyDetailAccountLayout: badge
    historyDetailSourceCardDock: sourceDock
    historyDetailTargetCardDock: targetDock

    // Keeps room for a card face only while it is shown.
    component CardSlot: Item {
        required property Item dock

        width: dock.visible ? 272 * detail.cardScale : 0
        height: 400 * detail.cardScale
        data: [dock]
    }

    Column { id: column; spacing: Theme.gapSmall; anchors { top: parent.top; horizontalCenter: parent.horizontalCenter; topMargin: 10 } }

    Panel {
        id: detail

        readonly property real cardScale: Theme.isSmall ? 0.9 : 0.72

        visible: false
        z: 5
        width: row.width + Theme.gapLarge * 2
        height: row.height + Theme.gapLarge * 2
        anchors { right: parent.left; rightMargin: Theme.gap; top: parent.top }

        Row {
            id: row

            spacing: Theme.gap
            anchors.centerIn: parent

            CardSlot { dock: Item { id: sourceDock; width: 272; height: 400; scale: detail.cardScale; transformOrigin: Item.TopLeft } }
            Medallion {
                visible: log.historyDetailEventTypeSprite !== ""
                size: Theme.isSmall ? 96 : 80
                hue: Theme.slateLight
                anchors.verticalCenter: parent.verticalCenter

                Sprite { name: log.historyDetailEventTypeSprite; tint: Theme.goldLight; width: parent.width * 0.58; height: width; anchors.centerIn: parent }
            }
            CardSlot { dock: Item { id: targetDock; width: 272; height: 400; scale: detail.cardScale; transformOrigin: Item.TopLeft } }
            Item {
                id: orbDock

                width: 272 * detail.cardScale
                height: 400 * detail.cardScale

                AccountBadge { id: badge; width: parent.width * 0.8; anchors.centerIn: parent }
            }
        }
    }
}
