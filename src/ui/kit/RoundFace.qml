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
    // A chosen control that takes no click (the tab already shown) is drawn chosen, never switched off.
    readonly property bool isDimmed: !isLive && !isChosen

    anchors.fill: parent
    scale: control.isPressed ? 0.92 : isLive && control.isHovered ? 1.06 : 1
    hue: isDimmed ? Theme.slateDark : isLit ? Qt.lighter(baseHue, 1.3) : baseHue
    iconTint: isDimmed ? Theme.steelLight : baseTint
    edgeTop: isDimmed ? Theme.steelLight : isLit ? Theme.choice : Theme.goldLight
    edgeBottom: isDimmed ? Theme.steelDark : isLit ? Theme.lake : Theme.goldDark

    Behavior on scale { NumberAnimation { duration: Theme.quickMs } }

    Glow { z: -1; visible: face.isLit; anchors { fill: parent; margins: -face.width * 0.3 } }
}
