import QtQuick
import Quorin.Ui

// A square step button of the chest quantity.
QuorinButtonDock {
    buttonIconWidth: Theme.isSmall ? 44 : 34
    buttonIconHeight: buttonIconWidth
    autoExpandIconIfNoText: true
    width: Theme.controlHeight
    height: Theme.controlHeight
}
