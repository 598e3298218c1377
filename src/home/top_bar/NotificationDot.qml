import QtQuick
import Quorin.Engine
import Quorin.Ui

// Pops up, centred on its parent, when something waits for the player.
Medallion {
    id: dot

    size: Theme.isSmall ? Theme.smallSize * 2 : 26
    hue: Theme.rubyLight
    text: "!"
    visible: false
    anchors.centerIn: parent

    Animator {
        entry: "Pop"
        Clip { name: "Pop"; Track { target: dot; property: "scale"; values: [0.2, 1]; easing: Easing.OutBack } }
    }
}
