import QtQuick
import Quorin.Ui

// Hides a change of scene. The emblem comes only when the wait is long.
Item {
    property alias longAnimation: waiting

    anchors.fill: parent

    Backdrop {}
    Hitbox { anchors.fill: parent }

    Column {
        id: waiting

        spacing: Theme.gapSmall
        anchors.centerIn: parent

        CurvedText {
            text: "Quorin"
            width: 620
            height: 190
            color: Theme.goldLight
            outlineColor: Theme.seaDark
            font { family: Theme.titleFont; pixelSize: Theme.logoSize * 0.8; bold: true; letterSpacing: 10 }
            vertexCurve: [[0, -0.75, 4, 4], [1, -0.75, -4, -4]]
            curveScale: 110
        }

        Spinner {
            size: 280
            anchors.horizontalCenter: parent.horizontalCenter

            Glow { id: glimmer; z: -1; anchors { fill: parent; margins: -90 } }
            RandomAlphaFlicker { flickerList: FlickerValue { sprite: glimmer; minValue: 0.27; maxValue: 0.3 } }
        }

        Title { key: "LOADING"; font.pixelSize: Theme.headingSize; anchors.horizontalCenter: parent.horizontalCenter }
    }
}
