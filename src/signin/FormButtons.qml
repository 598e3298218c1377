import QtQuick
import Quorin.Ui

// The last row of an account form. Each button takes `width: parent.share`.
Row {
    readonly property int count: Math.max(1, visibleChildren.length)
    readonly property real share: (width - spacing * (count - 1)) / count

    width: parent.width
    spacing: Theme.gap
}
