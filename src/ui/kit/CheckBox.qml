import QtQuick
import Quorin.Ui

// A box with a tick and a caption.
Toggle {
    id: toggle

    property alias text: caption.text
    property alias key: caption.key
    property alias label: caption

    clickSound: "sounds/ui/toggle"
    implicitWidth: Math.ceil(box.width + (caption.text ? Theme.gap + caption.implicitWidth + 1 : 0))
    implicitHeight: Theme.controlHeight * (Theme.isSmall ? 1 : 0.8)
    opacity: interactable ? 1 : Theme.disabledOpacity

    Well {
        id: box

        width: Theme.controlHeight * 0.62
        height: width
        scale: toggle.isPressed ? 0.9 : 1
        border.color: toggle.isHovered && toggle.interactable ? Theme.choice : Theme.goldDark
        anchors.verticalCenter: parent.verticalCenter

        Icon {
            icon: "check"
            size: box.width * 0.8
            tint: Theme.choice
            scale: toggle.isOn ? 1 : 0
            anchors.centerIn: parent

            Behavior on scale { NumberAnimation { duration: Theme.quickMs } }
        }
    }

    Label {
        id: caption

        x: box.width + Theme.gap
        width: toggle.width - x
        elide: Text.ElideRight
        anchors.verticalCenter: parent.verticalCenter
    }
}
