import QtQuick
import Quorin.Ui

// The look that the account prompts share: a dialog on a veil, with its errors below it.
Veil {
    default property alias items: frame.items
    property alias titleKey: frame.titleKey
    property alias errorPanel: error

    data: [
        DialogFrame { id: frame; spacing: Theme.gap; anchors.verticalCenterOffset: -Theme.gapLarge },
        ErrorPanel {
            id: error

            visible: false
            width: frame.width
            anchors { horizontalCenter: frame.horizontalCenter; top: frame.bottom; topMargin: Theme.gap }
        }
    ]
}
