import QtQuick
import Quorin.Ui

// A round button with an icon.
Clickable {
    id: button

    property real size: Theme.controlHeight
    property alias icon: face.icon
    property alias hue: face.baseHue
    property alias tint: face.baseTint

    hoverSound: "sounds/ui/hover"
    implicitWidth: size
    implicitHeight: size

    RoundFace { id: face; control: button }
}
