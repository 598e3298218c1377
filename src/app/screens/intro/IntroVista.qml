import QtQuick
import Quorin.Ui
import Quorin.Engine

// The sea behind the sign-in screen. Its middle stays free for the form.
Scenery {
    id: vista

    property alias sights: sights

    dim: 0

    Item {
        id: sights

        Archipelago {
            scenery: vista
            isles: [["mountain", 0, -1, 0], ["forest", -1, -0.5, 0], ["well", 0, 0, 0], ["prairie", -1, 0.5, 0]]
            x: 1690
            y: 470
            scale: 0.8
        }

        Archipelago {
            scenery: vista
            isles: [["desert", 0, 0, 0], ["lake", 1, 0.5, 0]]
            x: 150
            y: 440
            scale: 0.42
        }

        SeaSerpent { scenery: vista; x: 420; y: 800; scale: 0.7 }

        Birds { scenery: vista }
    }
}
