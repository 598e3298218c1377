import QtQuick
import Quorin.Economy
import Quorin.Ui

// A ticket put together from four pieces: the pieces already gathered are lit.
ArenaTicketFragmentLayout {
    id: ticket

    component Pieces: Row {
        property int lit

        visible: false
        spacing: Theme.gapSmall
        anchors.centerIn: parent

        Repeater {
            model: 4

            Icon { icon: "ticket"; size: 80; tint: index < lit ? Theme.amberLight : Theme.steelDark }
        }
    }

    arenaTicketStateImage: ticket
    state0: none
    state1: one
    state2: two
    state3: three
    anchors.fill: parent

    Pieces { id: none; lit: 0 }
    Pieces { id: one; lit: 1 }
    Pieces { id: two; lit: 2 }
    Pieces { id: three; lit: 3 }
}
