import QtQuick
import Quorin.Ui

// A track with a gold knob.
Slider {
    id: slider

    readonly property real fraction: maxValue > minValue ? (value - minValue) / (maxValue - minValue) : 0
    readonly property bool isLit: interactable && (isHovered || isPressed)

    implicitWidth: 380
    implicitHeight: Theme.controlHeight * 0.8
    handleLength: Theme.controlHeight * 0.54

    Well {
        width: parent.width
        height: slider.handleLength * 0.42
        radius: height / 2
        anchors.verticalCenter: parent.verticalCenter

        Rectangle {
            width: knob.x + knob.width / 2
            height: parent.height
            radius: height / 2
            gradient: Gradient {
                GradientStop { position: 0; color: slider.interactable ? Theme.choice : Theme.steelLight }
                GradientStop { position: 1; color: slider.interactable ? Theme.seaLight : Theme.steelDark }
            }
        }
    }

    Medallion {
        id: knob

        x: (slider.width - width) * Math.max(0, Math.min(slider.fraction, 1))
        size: slider.handleLength
        hue: !slider.interactable ? Theme.steelDark : slider.isLit ? Theme.amberLight : Theme.gold
        edgeTop: slider.interactable ? Theme.goldLight : Theme.steelLight
        edgeBottom: slider.interactable ? Theme.goldDark : Theme.steelDark
        scale: slider.isPressed ? 1.15 : 1
        anchors.verticalCenter: parent.verticalCenter

        Glow { z: -1; tint: Theme.amberLight; visible: slider.isLit; anchors { fill: parent; margins: -16 } }
    }
}
