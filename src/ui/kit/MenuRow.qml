import QtQuick
import Quorin.Ui

// One line of a drop-down list or a menu.
Clickable {
    id: row

    property alias text: caption.text
    property alias label: caption
    property bool isChosen: false

    implicitWidth: caption.implicitWidth + Theme.gap * 2
    implicitHeight: Theme.controlHeight * 0.82

    Rectangle {
        radius: Theme.radius * 0.6
        color: Theme.choice
        opacity: !row.interactable ? 0 : row.isPressed ? 0.3 : row.isHovered ? 0.16 : 0
        anchors.fill: parent
    }

    Label {
        id: caption

        color: !row.interactable ? Theme.steelLight : row.isChosen ? Theme.goldLight : Theme.text
        font.bold: row.isChosen
        elide: Text.ElideRight
        verticalAlignment: Text.AlignVCenter
        anchors { fill: parent; leftMargin: Theme.gap; rightMargin: Theme.gap }
    }
}
