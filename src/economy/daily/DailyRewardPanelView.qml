import QtQuick
import Quorin.Data
import Quorin.Economy
import Quorin.Engine
import Quorin.Ui

// The grid of fifteen daily welcome rewards; the day just earned is stamped, and the next one glows.
DailyRewardPanelLayout {
    id: panel

    // A stamp pressed onto a cell: a tilted ring with a mark. It covers the reward's picture and the amount hung
    // under it, so that nothing of a day already taken shows around the stamp.
    component StampMark: Medallion {
        property string mark: "check"
        property real cellWidth

        icon: mark
        size: cellWidth * 0.6
        anchors { centerIn: parent; verticalCenterOffset: Theme.gapSmall + cellWidth * 0.05 }
        hue: Theme.rubyDark
        edgeTop: Theme.rubyLight
        edgeBottom: Theme.rubyDark
        iconTint: Theme.goldLight
        iconScale: 0.62
        rotation: -14
        opacity: 1
    }

    cellsDock: grid
    stampDock: stampPlace
    backgroundButton: veil
    continueButton: ok
    cellTemplate: Component {
        DailyRewardLayout {
            id: cell

            iconDock: iconPlace
            nextPanel: next
            stampObject: stamped
            stampSprites: ["check", "star", "crown", "sparkles"]
            width: grid.cellWidth
            height: grid.cellHeight

            Well { anchors.fill: parent; isLit: next.visible }

            Label {
                text: Loc.tr("DAILY_REWARD_DAY", cell.dayNumber)
                font.pixelSize: Theme.smallSize
                color: Theme.textMuted
                anchors { horizontalCenter: parent.horizontalCenter; top: parent.top; topMargin: Theme.gapSmall }
            }

            Item {
                id: iconPlace

                width: parent.width * 0.5
                height: width
                anchors { horizontalCenter: parent.horizontalCenter; verticalCenter: parent.verticalCenter; verticalCenterOffset: Theme.gapSmall }
            }

            Rectangle {
                id: next

                visible: false
                color: "transparent"
                radius: Theme.radius * 0.7
                border { width: Theme.edge * 3; color: Theme.choice }
                anchors.fill: parent
                onVisibleChanged: if (visible) glowing.restart(); else glowing.stop()

                SequentialAnimation {
                    id: glowing

                    loops: Animation.Infinite
                    NumberAnimation { target: next; property: "opacity"; from: 1; to: 0.25; duration: Theme.calmMs * 3 }
                    NumberAnimation { target: next; property: "opacity"; from: 0.25; to: 1; duration: Theme.calmMs * 3 }
                }
            }

            StampMark { id: stamped; visible: false; mark: cell.stampSprite; cellWidth: cell.width }
        }
    }
    stampTemplate: Component {
        Item {
            id: landing

            anchors.fill: parent
            onVisibleChanged: if (visible) press.restart()

            StampMark { id: mark; mark: "check"; cellWidth: landing.width }

            ParallelAnimation {
                id: press

                NumberAnimation { target: mark; property: "scale"; from: 2.4; to: 1; duration: Theme.calmMs * 2; easing.type: Easing.InQuad }
                NumberAnimation { target: mark; property: "opacity"; from: 0; to: 1; duration: Theme.calmMs * 2 }
            }
        }
    }
    visible: false
    anchors.fill: parent

    Veil { id: veil; objectName: "dailyRewardBackground" }

    DialogFrame {
        id: frame

        width: Theme.isSmall ? 1240 : 1000
        titleKey: "DAILY_REWARD_TITLE"
        // On a small screen the grid is nearly as tall as the window: a little lower, its title clears a banner that
        // hangs from the top edge.
        anchors.verticalCenterOffset: Theme.isSmall ? 40 : 0

        Label { key: "DAILY_REWARD_SUBTITLE"; width: parent.width; horizontalAlignment: Text.AlignHCenter; color: Theme.textMuted; wrapMode: Text.Wrap }

        Item {
            width: parent.width
            height: grid.height

            Grid {
                id: grid

                readonly property real cellWidth: (width - spacing * (columns - 1)) / columns
                readonly property real cellHeight: cellWidth * 0.82

                objectName: "dailyRewardGrid"
                width: parent.width
                columns: 5
                spacing: Theme.gap * 0.7
            }

            Item { id: stampPlace; visible: false }
        }

        Item {
            width: parent.width
            height: Theme.controlHeight

            QuorinButtonDock {
                id: ok

                objectName: "dailyRewardContinue"
                textKeyword: "DAILY_REWARD_CONTINUE"
                isPrimary: true
                width: Theme.isSmall ? 420 : 340
                height: Theme.controlHeight
                anchors.horizontalCenter: parent.horizontalCenter
            }
        }
    }
}
