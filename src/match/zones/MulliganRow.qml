import QtQuick
import Quorin.Engine
import Quorin.Match
import Quorin.Ui

// Slots for the opening cards, centred on as many as were dealt.
MulliganZone {
    id: row

    // On the desktop three cards stay clear of the action wheel's rim in the bottom right corner.
    property real cardScale: Theme.isSmall ? 1.45 : 1.28
    property real maximumWidth: 24
    readonly property int shownCount: Math.max(3, heldCardCount)
    readonly property real step: Math.min(cardScale * 3.4, maximumWidth / (shownCount + 0.3))

    component Slot: MulliganSlot {
        readonly property int count: parent?.shownCount ?? 1
        readonly property real step: parent?.step ?? 1

        localPosition: Qt.vector3d((place - (count - 1) / 2) * step, 0, 0)
        localScale: Qt.vector3d(1, 1, 1).times(step / 3.4)
    }

    mulliganElements: [first, second, third, fourth, fifth, sixth]

    Slot { id: first }
    Slot { id: second }
    Slot { id: third }
    Slot { id: fourth }
    Slot { id: fifth }
    Slot { id: sixth }
}
