import QtQuick
import Quorin.Engine
import Quorin.Ui

// Declare it where nothing clips it, and leave its position to the code that opens it.
CustomContextMenu {
    id: menu

    z: 100
    visible: false
    width: rows.width + Theme.gapSmall * 2
    height: rows.height + Theme.gapSmall * 2
    itemDock: rows
    itemTemplate: Component {
        CustomContextMenuItem {
            contextItemButton: row
            itemText: row.label
            implicitWidth: row.implicitWidth
            width: rows.width
            height: row.implicitHeight

            MenuRow { id: row; anchors.fill: parent }
        }
    }

    // It opens with a pop, a little higher or lower each time.
    SoundRandomPitch { audioSource: pop; deltaPitch: 0.08 }
    AudioSource { id: pop; clip: "sounds/ui/open" }

    Halo { color: "black"; reach: 24 }
    Panel { anchors.fill: parent }
    Hitbox { anchors.fill: parent }

    Column {
        id: rows

        x: Theme.gapSmall
        y: Theme.gapSmall
        width: Array.from(children).reduce((widest, row) => Math.max(widest, row.implicitWidth), 260)
    }
}
