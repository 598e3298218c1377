import QtQuick
import Quorin.Ui

// Hides a change of scene. The emblem comes only when the wait is long.
Item {
    property alias longAnimation: waiting

    anchors.fill: parent

    Backdrop {}
    Hitbox { anchors.fill: parent }

    Column {
        id: waiting

        spacing: Theme.gap
        anchors.centerIn: parent

        Spinner { size: 280; anchors.horizontalCenter: parent.horizontalCenter }
        Title { key: "LOADING"; anchors.horizontalCenter: parent.horizontalCenter }
    }
}
