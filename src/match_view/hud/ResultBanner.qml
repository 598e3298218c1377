import QtQuick
import Quorin.Data
import Quorin.Ui

// A ribbon that unrolls across the top of the end panel: gold for a win, dark red for a loss.
Item {
    id: banner

    property string key
    property bool isWin: true

    visible: false
    width: Theme.isSmall ? 1300 : 1100
    height: 150
    anchors { horizontalCenter: parent.horizontalCenter; verticalCenter: parent.verticalCenter; verticalCenterOffset: Theme.isSmall ? -330 : -280 }

    Rectangle {
        id: ribbon

        anchors.centerIn: parent
        height: parent.height
        radius: 20
        gradient: Gradient {
            GradientStop { position: 0; color: banner.isWin ? Theme.amberLight : Theme.rubyLight }
            GradientStop { position: 1; color: banner.isWin ? Theme.amberDark : Theme.rubyDark }
        }
        border { width: 4; color: banner.isWin ? Theme.goldLight : Theme.rubyDark }

        NumberAnimation on width { running: banner.visible; from: 0; to: banner.width; duration: 600; easing.type: Easing.OutBack }
    }

    Title {
        text: Loc.tr(banner.key)
        color: banner.isWin ? Theme.ink : Theme.text
        font { pixelSize: 88; capitalization: Font.AllUppercase }
        anchors.centerIn: parent

        NumberAnimation on scale { running: banner.visible; from: 2; to: 1; duration: 500; easing.type: Easing.OutBack }
    }
}
