import QtQuick
import Quorin.Ui

// Under a card of a tide chest: trades that card once for another.
QuorinButtonDock {
    property Item place

    textKeyword: "CHEST_REROLL"
    tooltipTextKeyword: "CHEST_REROLL_TOOLTIP"
    buttonIconSprite: "icons/refresh"
    visible: false
    width: Theme.isSmall ? 260 : 210
    height: Theme.controlHeight * (Theme.isSmall ? 1 : 0.8)
    x: place ? place.x + (place.width * place.scale - width) / 2 : 0
    y: place ? place.y + place.height * place.scale + Theme.gapLarge : 0
}
