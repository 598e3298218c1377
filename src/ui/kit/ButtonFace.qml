import QtQuick
import Quorin.Ui

// The plate of a button or tab, in the state of its control.
Panel {
    id: face

    required property Clickable control
    property bool isPrimary: false
    property bool isDanger: false
    readonly property bool isLive: control.interactable
    readonly property bool isLit: isLive && (control.isHovered || control.activeFocus)
    readonly property real light: control.isPressed ? 0.85 : !isLit ? 1 : isPrimary ? 1.1 : 1.3
    readonly property color captionColor: !isLive ? Theme.steelLight : isPrimary ? Theme.ink : Theme.text

    anchors.fill: parent
    radius: Math.min(Theme.radius, height / 2)
    scale: control.isPressed ? 0.97 : 1
    edgeTop: !isLive ? Theme.steelLight : isLit && !isPrimary ? Theme.choice : Theme.goldLight
    edgeBottom: !isLive ? Theme.steelDark : isLit && !isPrimary ? Theme.lake : Theme.goldDark
    faceTop: !isLive ? Theme.slate
                     : Qt.lighter(isPrimary ? Theme.amberLight : isDanger ? Theme.rubyLight : Theme.slateLight, light)
    faceBottom: !isLive ? Theme.slateDark
                        : Qt.lighter(isPrimary ? Theme.amberDark : isDanger ? Theme.rubyDark : Theme.slateDark, light)

    Behavior on scale { NumberAnimation { duration: Theme.quickMs } }

    Loader {
        z: -1
        active: face.isLit
        anchors.fill: parent
        sourceComponent: Halo { radius: face.radius; color: face.isPrimary ? Theme.amberLight : Theme.choice }
    }

    Rectangle {
        height: face.height * 0.46
        radius: face.radius - face.edge * 2
        visible: face.isLive
        anchors { left: parent.left; right: parent.right; top: parent.top; margins: face.edge * 2 }
        gradient: Gradient {
            GradientStop { position: 0; color: Qt.alpha("white", face.isPrimary ? 0.35 : 0.1) }
            GradientStop { position: 1; color: Qt.alpha("white", 0) }
        }
    }
}
