import QtQuick
import Quorin.Engine
import Quorin.Modes
import Quorin.Ui

MedalLayout {
    id: medal

    medalSprites: [0, 1, 2, 3, 4, 5].map(league => "ranks/league_" + league)
    casualMedalSprites: "ranks/casual"
    starDock: stars
    starTemplate: Component { RankStar { width: 34; height: 34 } }
    width: 180
    height: 190

    Sprite {
        name: medal.medalImage
        width: 160
        height: 160
        anchors.horizontalCenter: parent.horizontalCenter

        Label {
            text: medal.rankText
            style: Text.Raised
            styleColor: Theme.shadow
            font { pixelSize: 44; bold: true }
            fontSizeMode: Text.HorizontalFit
            width: 76
            horizontalAlignment: Text.AlignHCenter
            anchors { centerIn: parent; verticalCenterOffset: -4 }
        }
    }

    Row {
        id: stars

        anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom }
    }

    // Under the stars, once a star has been won in front of the player.
    Label {
        visible: text !== ""
        text: medal.reasonText
        color: Theme.amberLight
        style: Text.Raised
        styleColor: Theme.shadow
        font { pixelSize: 20; bold: true }
        horizontalAlignment: Text.AlignHCenter
        wrapMode: Text.WordWrap
        width: 240
        anchors { horizontalCenter: parent.horizontalCenter; top: parent.bottom; topMargin: 4 }
    }
}
