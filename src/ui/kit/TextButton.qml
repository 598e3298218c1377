import QtQuick
import Quorin.Ui

// A slate button with a caption; amber when it is the main thing to do on its screen, red when it destroys.
Clickable {
    id: button

    property alias text: caption.text
    property alias key: caption.key
    property alias label: caption.label
    property string icon
    property alias isPrimary: face.isPrimary
    property alias isDanger: face.isDanger

    hoverSound: "sounds/ui/hover"
    implicitWidth: Math.max(200, caption.implicitWidth + Theme.gapLarge * 2)
    implicitHeight: Theme.controlHeight

    ButtonFace {
        id: face

        control: button

        Caption { id: caption; color: face.captionColor; sprite.name: button.icon ? "icons/" + button.icon : "" }
    }
}
