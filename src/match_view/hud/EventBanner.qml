import QtQuick
import Quorin.MatchView
import Quorin.Ui

EventTextLayout {
    id: banner

    // A brief banner fades away by itself.
    property bool isBrief: false

    visible: false
    width: 1100; height: 104
    anchors.centerIn: parent

    SequentialAnimation on opacity {
        running: banner.visible

        NumberAnimation { from: 0; to: 1; duration: 250 }
        PauseAnimation { duration: 1200 }
        NumberAnimation { to: banner.isBrief ? 0 : 1; duration: 350 }
    }

    Rectangle {
        anchors.fill: parent
        gradient: Gradient {
            orientation: Gradient.Horizontal
            GradientStop { position: 0; color: "transparent" }
            GradientStop { position: 0.25; color: Theme.veil }
            GradientStop { position: 0.75; color: Theme.veil }
            GradientStop { position: 1; color: "transparent" }
        }
    }
    Divider { width: parent.width; anchors.verticalCenter: parent.top }
    Divider { width: parent.width; anchors.verticalCenter: parent.bottom }
    Title { text: banner.dialogText; anchors.centerIn: parent }
}
