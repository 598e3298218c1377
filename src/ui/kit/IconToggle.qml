import QtQuick
import Quorin.Ui

// A round toggle with an icon or a short text, lit in its hue while it is on.
Toggle {
    id: toggle

    property real size: Theme.controlHeight
    property color hue: Theme.seaLight
    property alias icon: face.icon
    property alias text: face.text

    clickSound: "sounds/ui/toggle"
    implicitWidth: size
    implicitHeight: size

    RoundFace {
        id: face

        objectName: "toggleFace"
        control: toggle
        isChosen: toggle.isOn
        baseHue: Qt.darker(toggle.hue, toggle.isOn ? 1.45 : 2.3)
        baseTint: toggle.isOn ? "white" : Theme.parchmentDark
    }
}
