import QtQuick
import Quorin.Engine
import Quorin.Ui

// A number on a gem: "quorin", "changed", "power" or "life".
Sprite {
    property string gem: "quorin"
    readonly property alias label: number

    name: "cards/gems/" + gem
    width: 62
    height: width

    Label {
        id: number

        anchors { fill: parent; margins: parent.width * 0.14; bottomMargin: parent.width * (parent.gem === "life" ? 0.2 : 0.14) }
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
        color: "white"
        style: Text.Outline
        styleColor: Theme.seaDark
        font { pixelSize: parent.width * 0.52; weight: Font.ExtraBold }
        fontSizeMode: Text.HorizontalFit
        minimumPixelSize: 8
    }
}
