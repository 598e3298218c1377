import QtQuick
import Quorin.Ui

// A caption with its control on the right.
Item {
    default property alias control: slot.data
    property alias key: caption.key

    width: parent?.width ?? 0
    height: Theme.controlHeight * (Theme.isSmall ? 1 : 0.88)

    Label {
        id: caption

        width: slot.x - Theme.gap
        fontSizeMode: Text.HorizontalFit
        anchors.verticalCenter: parent.verticalCenter
    }

    Item { id: slot; x: parent.width * 0.42; width: parent.width - x; height: parent.height }
}
