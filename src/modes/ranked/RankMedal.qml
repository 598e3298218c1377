import QtQuick
import Quorin.Engine
import Quorin.Modes
import Quorin.Ui

MedalLayout {
    id: medal

    medalSprites: [0, 1, 2, 3, 4, 5].map(league => "ranks/league_" + league)
    casualMedalSprites: "ranks/casual"
    width: 180
    height: 190

    Sprite {
        name: medal.medalSprite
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
        anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom }

        Repeater {
            model: Math.min(medal.maxStarCount, 12)

            Sprite {
                required property int index

                name: index < medal.starCount ? "ranks/star_on" : "ranks/star_off"
                width: 34
                height: 34
            }
        }
    }
}
