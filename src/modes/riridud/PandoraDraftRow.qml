import QtQuick
import Quorin.Modes
import Quorin.Ui

// The offer of a draft, with its title above the cards.
CardDraftRow {
    Title {
        key: "RIRIDUD_DRAFT_TITLE"
        font.pixelSize: Theme.headingSize
        x: -width / 2
        y: -262
    }
}
