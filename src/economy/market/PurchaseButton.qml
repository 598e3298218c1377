import QtQuick
import Quorin.Ui

// A panel of the buy dialog that holds one way to pay.
Item {
    property alias button: dock
    property alias textKeyword: dock.textKeyword
    property alias icon: dock.buttonIconSprite
    property alias isPrimary: dock.isPrimary
    /// Set to the widest of its neighbours, so that a column of ways to pay lines up.
    property real minimumWidth: 0
    readonly property real naturalWidth: Math.max(dock.implicitWidth, Theme.isSmall ? 440 : 340)

    width: dock.width
    height: dock.height

    QuorinButtonDock {
        id: dock

        buttonIconWidth: Theme.isSmall ? 54 : 42
        buttonIconHeight: buttonIconWidth
        width: Math.max(parent.naturalWidth, parent.minimumWidth)
        height: Theme.controlHeight
    }
}
