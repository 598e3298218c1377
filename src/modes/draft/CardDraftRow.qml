import QtQuick
import Quorin.Engine
import Quorin.Modes
import Quorin.Ui

// A row of up to `size` offered cards, at most three, centred on its own origin. A scene gives other arrangements in
// cardLayoutDocks when it needs them.
CardDraftRevealController {
    // The most cards that this row shows.
    property int size: 3

    cardRevealFxTemplate: Component { DraftCardRevealView {} }
    cardVisualTemplate: Component { DraftCardVisual {} }
    cardLayoutDocks: [one, two, three].slice(0, size)
    draftSfxPlayer: sound

    DockList { id: one; count: 1 }
    DockList { id: two; count: 2 }
    DockList { id: three; count: 3 }
    Item { id: sound; visible: false; SoundFxTrigger { sound: "sounds/card/flip" } }
}
