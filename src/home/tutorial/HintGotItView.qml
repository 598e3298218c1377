import QtQuick
import Quorin.Home
import Quorin.Ui

// The tutorial's box: the guide's seal, a text, and the button that confirms it was read.
HintGotItLayout {
    id: box

    panelText: message
    gotItButton: confirm
    width: Theme.isSmall ? 860 : 640
    height: column.implicitHeight + Theme.gapLarge * 2
    anchors.centerIn: parent

    Panel { anchors.fill: parent; faceTop: Theme.slateLight }

    Medallion {
        size: Theme.isSmall ? 96 : 80
        hue: Theme.seaLight
        icon: "scroll"
        iconTint: Theme.goldLight
        anchors { horizontalCenter: parent.horizontalCenter; verticalCenter: parent.top }
    }

    Column {
        id: column

        spacing: Theme.gapLarge
        anchors { left: parent.left; right: parent.right; top: parent.top; margins: Theme.gapLarge }

        Label {
            id: message

            width: parent.width
            topPadding: Theme.gap
            wrapMode: Text.Wrap
            lineHeight: 1.15
            font.pixelSize: Theme.textSize * 1.1
            horizontalAlignment: Text.AlignHCenter
        }

        QuorinButtonDock {
            id: confirm

            objectName: "tutorialGotItButton"
            textKeyword: "TUTORIAL_GOT_IT"
            isPrimary: true
            width: Math.max(implicitWidth, Theme.controlHeight * 3.4)
            height: Theme.controlHeight
            anchors.horizontalCenter: parent.horizontalCenter
        }
    }
}
