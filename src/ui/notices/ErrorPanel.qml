import QtQuick
import Quorin.Ui

// A red strip that is hidden until its form is refused. It grows in height with its text.
ErrorPanelLayout {
    id: panel

    errorMessageText: message
    visible: false
    implicitWidth: 720
    implicitHeight: Math.max(Theme.controlHeight * 0.9, message.height + Theme.gap * 1.4)

    Panel {
        edgeTop: Theme.danger
        edgeBottom: Theme.rubyLight
        faceTop: Theme.rubyDark
        faceBottom: Qt.darker(Theme.rubyDark, 1.6)
        anchors.fill: parent
    }

    Icon { id: sign; icon: "warning"; x: Theme.gap; size: 36; anchors.verticalCenter: parent.verticalCenter }

    Label {
        id: message

        x: sign.x + sign.width + Theme.gap
        width: panel.width - x - Theme.gap
        font.pixelSize: Theme.textSize * 0.9
        wrapMode: Text.Wrap
        anchors.verticalCenter: parent.verticalCenter
    }
}
