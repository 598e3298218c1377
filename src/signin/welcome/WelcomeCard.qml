import QtQuick
import Quorin.Ui

// One of the sign-in screen's panels, which take turns below the title.
DialogFrame {
    width: Theme.isSmall ? 940 : 700
    padding: Theme.gapLarge * 1.2
    spacing: Theme.gap
    anchors { centerIn: undefined; horizontalCenter: parent.horizontalCenter }
}
