import QtQuick
import Quorin.Engine
import Quorin.Ui

// A ringed disc in any hue, with an icon or a number. Only a look.
Rectangle {
    id: medallion

    property real size: 72
    property color hue: Theme.slateLight
    property color edgeTop: Theme.goldLight
    property color edgeBottom: Theme.goldDark
    property real edge: Math.max(Theme.edge, width * 0.04)
    property alias icon: picture.icon
    property alias iconTint: picture.tint
    property real iconScale: 0.58
    property alias text: number.text
    property alias label: number

    implicitWidth: size
    implicitHeight: size
    radius: width / 2
    gradient: Gradient {
        GradientStop { position: 0; color: medallion.edgeTop }
        GradientStop { position: 1; color: medallion.edgeBottom }
    }

    Rectangle {
        color: medallion.hue
        radius: width / 2
        anchors { fill: parent; margins: medallion.edge }

        Sprite { name: "ui/dome"; anchors.fill: parent }
    }

    Icon { id: picture; size: medallion.width * medallion.iconScale; anchors.centerIn: parent }

    Label {
        id: number

        color: "white"
        style: Text.Raised
        styleColor: Theme.shadow
        font { pixelSize: Math.max(1, medallion.height * 0.5); bold: true }
        fontSizeMode: Text.HorizontalFit
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
        anchors { fill: parent; margins: medallion.width * 0.12 }
    }
}
