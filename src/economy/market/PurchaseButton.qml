import QtQuick
import Quorin.Ui

// A panel of the buy dialog that holds one way to pay.
Item {
    property alias button: dock
    property alias textKeyword: dock.textKeyword
    property alias icon: dock.buttonIconSprite
    property alias isPrimary: dock.isPrimary

    width: dock.width
    height: dock.height

    QuorinButtonDock {
        id: dock

        buttonIconWidth: Theme.isSmall ? 54 : 42
        buttonIconHeight: buttonIconWidth
        width: Math.max(implicitWidth, Theme.isSmall ? 440 : 340)
        height: Theme.controlHeight
    }
}
