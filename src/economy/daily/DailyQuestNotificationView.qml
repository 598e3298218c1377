import QtQuick
import Quorin.Economy
import Quorin.Ui

// Banners of quest progress at the right edge, under the top bar; each closes by itself.
DailyQuestNotificationLayout {
    rowDock: rows
    rowTemplate: Component { DailyQuestRow { hasReroll: false } }
    visible: false
    anchors.fill: parent

    Column {
        id: rows

        width: Theme.isSmall ? 860 : 700
        spacing: Theme.gap
        anchors { right: parent.right; top: parent.top; rightMargin: Theme.gap; topMargin: (Theme.isSmall ? 132 : 102) + Theme.gap }
    }
}
