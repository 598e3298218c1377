import QtQuick
import Quorin.Ui

// A chest of one colour, as the reward overlay shows it; the newest chest covers the ones before it.
Item {
    property alias hue: picture.tint

    anchors.fill: parent

    Glow { anchors.centerIn: parent; width: parent.width * 1.4; height: width; tint: picture.tint; opacity: 0.5 }
    Icon { id: picture; icon: "chest"; size: parent.width; anchors.centerIn: parent }
}
