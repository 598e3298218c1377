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

    // A flash first, then the ribbon unrolls out of it.
    StepTransitionsGeneric { firstStep: flare; nextStep: ribbonStep; waitingTime: 0.12; deactiveFirstStep: 0.5 }

    Glow {
        id: flare

        visible: false
        tint: banner.isWin ? Theme.goldLight : Theme.rubyLight
        width: banner.width * 0.8
        height: banner.height * 2.4
        anchors.centerIn: parent

        NumberAnimation on opacity { running: flare.visible; from: 1; to: 0; duration: 620; easing.type: Easing.InQuad }
        NumberAnimation on scale { running: flare.visible; from: 0.4; to: 1.3; duration: 620; easing.type: Easing.OutCubic }
    }

    Item {
        id: ribbonStep

        visible: false
        anchors.fill: parent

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

            NumberAnimation on width { running: ribbonStep.visible; from: 0; to: banner.width; duration: 600; easing.type: Easing.OutBack }
        }

        Title {
            text: Loc.tr(banner.key)
            color: banner.isWin ? Theme.ink : Theme.text
            font { pixelSize: 88; capitalization: Font.AllUppercase }
            anchors.centerIn: parent

            NumberAnimation on scale { running: ribbonStep.visible; from: 2; to: 1; duration: 500; easing.type: Easing.OutBack }
        }
    }
}
