import QtQuick
import Quorin.Ui

// A slate button with a caption; amber when it is the main thing to do on its screen.
Clickable {
    id: button

    property alias text: caption.text
    property alias label: caption
    property bool isPrimary: false
    readonly property real light: !interactable ? 1 : isPressed ? 0.85 : isHovered ? 1.2 : 1

    implicitWidth: Math.max(200, caption.implicitWidth + Theme.gapLarge * 2)
    implicitHeight: Theme.controlHeight

    Panel {
        anchors.fill: parent
        scale: button.isPressed ? 0.97 : 1
        opacity: button.interactable ? 1 : Theme.disabledOpacity
        edgeTop: button.light > 1 ? Theme.choice : Theme.goldLight
        faceTop: Qt.lighter(button.isPrimary ? Theme.amberLight : Theme.slateLight, button.light)
        faceBottom: Qt.lighter(button.isPrimary ? Theme.amberDark : Theme.slateDark, button.light)

        Behavior on scale { NumberAnimation { duration: Theme.quickMs } }

        Title {
            id: caption

            color: button.isPrimary ? Theme.ink : Theme.text
            font.pixelSize: button.height * 0.44
            fontSizeMode: Text.HorizontalFit
            horizontalAlignment: Text.AlignHCenter
            verticalAlignment: Text.AlignVCenter
            anchors { fill: parent; leftMargin: Theme.gap; rightMargin: Theme.gap }
        }
    }
}
