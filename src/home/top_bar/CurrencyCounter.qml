import QtQuick
import Quorin.Engine
import Quorin.Ui

Item {
    id: counter

    readonly property alias label: amount
    property string icon: "coins"
    // Room at the right end for a button.
    property real reserved: 0

    width: (Theme.isSmall ? 290 : 166) + reserved
    height: Theme.isSmall ? 76 : 50

    Well { radius: height / 2; anchors { fill: parent; leftMargin: counter.height * 0.3; margins: 3 } }
    Sprite { name: "topbar/" + counter.icon; width: counter.height; height: counter.height }

    Label {
        id: amount

        text: "0"
        font { pixelSize: counter.height * 0.47; bold: true }
        fontSizeMode: Text.HorizontalFit
        horizontalAlignment: Text.AlignRight
        verticalAlignment: Text.AlignVCenter
        anchors { fill: parent; leftMargin: counter.height + 4; rightMargin: counter.reserved + Theme.gap }
    }
}
