import QtQuick
import Quorin.Ui

// A slim bar that shows only while there is something to scroll to.
Scrollbar {
    id: bar

    readonly property real length: isVertical ? height : width
    readonly property real thickness: 10

    implicitWidth: 24
    implicitHeight: 24
    isVertical: true
    handleLength: Math.min(length, Math.max(48, length * shownFraction))
    opacity: shownFraction < 1 ? 1 : 0
    enabled: shownFraction < 1

    Rectangle {
        width: bar.isVertical ? bar.thickness : bar.width
        height: bar.isVertical ? bar.height : bar.thickness
        radius: bar.thickness / 2
        color: Theme.shadow
        anchors.centerIn: parent

        Rectangle {
            x: bar.isVertical ? 0 : (bar.length - width) * bar.value
            y: bar.isVertical ? (bar.length - height) * (1 - bar.value) : 0
            width: bar.isVertical ? bar.thickness : bar.handleLength
            height: bar.isVertical ? bar.handleLength : bar.thickness
            radius: parent.radius
            color: bar.isPressed ? Theme.choice : bar.isHovered && bar.interactable ? Theme.goldLight : Theme.goldDark
        }
    }
}
