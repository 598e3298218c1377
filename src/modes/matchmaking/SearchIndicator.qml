import QtQuick
import Quorin.Engine
import Quorin.Ui

// The look of a running search. Its children name the mode.
Clickable {
    id: indicator

    default property alias modes: modeRow.data
    property alias time: timer.text

    implicitWidth: row.width + Theme.gap * 2
    implicitHeight: Theme.controlHeight

    ButtonFace { control: indicator }

    Row {
        id: row

        spacing: Theme.gap * 0.7
        anchors.centerIn: parent

        Sprite {
            name: "topbar/search"
            width: indicator.height * 0.62
            height: width

            RotationAnimation on rotation { from: 0; to: 360; duration: 4000; loops: Animation.Infinite; running: indicator.visible }
        }

        Row { id: modeRow; anchors.verticalCenter: parent.verticalCenter }
        Label { id: timer; color: Theme.choice; font.bold: true; width: Math.max(implicitWidth, font.pixelSize * 2.5); anchors.verticalCenter: parent.verticalCenter }
        Icon { icon: "close"; size: Theme.textSize; tint: Theme.danger; anchors.verticalCenter: parent.verticalCenter }
    }
}
