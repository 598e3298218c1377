import QtQuick
import Quorin.Ui

// The disc of a round button or toggle, in the state of its control.
Medallion {
    id: face

    required property Clickable control
    property color baseHue: Theme.slate
    property color baseTint: Theme.text
    property bool isChosen: false
    readonly property bool isLive: control.interactable
    readonly property bool isLit: isChosen || isLive && (control.isHovered || control.activeFocus)

    anchors.fill: parent
    scale: control.isPressed ? 0.92 : isLive && control.isHovered ? 1.06 : 1
    hue: !isLive ? Theme.slateDark : isLit ? Qt.lighter(baseHue, 1.3) : baseHue
    iconTint: isLive ? baseTint : Theme.steelLight
    edgeTop: !isLive ? Theme.steelLight : isLit ? Theme.choice : Theme.goldLight
    edgeBottom: !isLive ? Theme.steelDark : isLit ? Theme.lake : Theme.goldDark

    Behavior on scale { NumberAnimation { duration: Theme.quickMs } }

    Glow { z: -1; visible: face.isLit; anchors { fill: parent; margins: -face.width * 0.3 } }
}
