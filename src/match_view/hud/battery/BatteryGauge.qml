import QtQuick
import Quorin.Engine
import Quorin.MatchView
import Quorin.Ui

// The device's charge: a small cell that fills with the level, and a bolt while it charges.
BatteryLayout {
    id: battery

    readonly property real unit: Theme.isSmall ? 1.3 : 1

    width: 64 * unit
    height: 30 * unit
    statusImage: bolt

    // Nothing is drawn on a device without a battery of its own.
    Item {
        anchors.fill: parent
        visible: battery.hasBattery

        Rectangle {
            id: cell

            width: parent.width - 6 * battery.unit
            height: parent.height
            radius: 6 * battery.unit
            color: Theme.slateDark
            border { width: Theme.edge; color: Theme.goldDark }

            Rectangle {
                x: 4 * battery.unit
                y: 4 * battery.unit
                width: (parent.width - 8 * battery.unit) * Math.max(0, Math.min(1, battery.fillAmount))
                height: parent.height - 8 * battery.unit
                radius: 3 * battery.unit
                color: battery.fillAmount <= 0.2 ? Theme.danger : Theme.success
            }
        }
        Rectangle { width: 6 * battery.unit; height: parent.height * 0.44; radius: 2; color: Theme.goldDark; anchors { left: cell.right; verticalCenter: parent.verticalCenter } }
        Icon { id: bolt; icon: "charging"; size: parent.height * 1.1; tint: Theme.goldLight; anchors.centerIn: cell; visible: false }
    }
}
