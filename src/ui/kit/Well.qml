import QtQuick
import Quorin.Ui

// A dark hollow: the ground of a field, a track or a list. Only a look.
Rectangle {
    property bool isLit: false

    color: Theme.well
    radius: Theme.radius * 0.7
    border { width: Theme.edge; color: isLit ? Theme.choice : Theme.steelDark }
}
