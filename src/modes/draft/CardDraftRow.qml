import QtQuick
import Quorin.Engine
import Quorin.Modes
import Quorin.Ui

// A row of up to three offered cards, centred on its own origin. A scene gives other arrangements in
// cardLayoutDocks when it needs them.
CardDraftRevealController {
    cardRevealFxTemplate: Component { DraftCardRevealView {} }
    cardLayoutDocks: [one, two, three]
    draftSfxPlayer: sound

    DockList { id: one; count: 1 }
    DockList { id: two; count: 2 }
    DockList { id: three; count: 3 }
    Item { id: sound; visible: false; SoundFxTrigger { sound: "sounds/card/flip" } }
}
