import QtQuick
import Quorin.Engine
import Quorin.Ui

// One price of a tile: the currency's picture and the amount.
Row {
    property alias label: amount
    property string icon: ""
    property bool isStruck: false

    spacing: Theme.gapSmall * 0.6
    height: Theme.isSmall ? 46 : 36

    Sprite { name: parent.icon; visible: parent.icon !== ""; width: parent.height; height: parent.height }

    Label {
        id: amount

        font { pixelSize: Theme.textSize; bold: true; strikeout: parent.isStruck }
        color: Theme.goldLight
        anchors.verticalCenter: parent.verticalCenter
    }
}
