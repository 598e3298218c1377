import QtQuick
import Quorin.Engine
import Quorin.Ui

// A chest type at the side of the chest screen: its picture, its name and how many the player has.
Item {
    property alias button: dock
    property alias count: amount
    property string picture
    property string nameKey
    property bool isChosen

    width: Theme.isSmall ? 520 : 290
    height: Theme.isSmall ? 130 : 100

    QuorinButtonDock {
        id: dock

        anchors.fill: parent
        buttonTemplate: QuorinButton {
            id: control

            anchors.fill: parent

            ButtonFace { control: control; isPrimary: isChosen }
        }
    }

    Sprite { name: picture; width: parent.height * 0.9; height: width; x: Theme.gapSmall; anchors.verticalCenter: parent.verticalCenter; opacity: dock.interactable ? 1 : Theme.disabledOpacity }

    Label {
        key: nameKey
        color: isChosen && dock.interactable ? Theme.ink : Theme.text
        font.bold: true
        // A phone reads the name whole on up to two lines.
        wrapMode: Theme.isSmall ? Text.WordWrap : Text.NoWrap
        maximumLineCount: 2
        fontSizeMode: Text.HorizontalFit
        minimumPixelSize: Theme.isSmall ? Theme.smallSize : 1
        anchors { left: parent.left; right: countPill.left; leftMargin: parent.height; rightMargin: Theme.gapSmall; verticalCenter: parent.verticalCenter }
    }

    Panel {
        id: countPill

        width: Math.max(height, amount.implicitWidth + Theme.gap)
        height: parent.height * 0.42
        radius: height / 2
        anchors { right: parent.right; rightMargin: Theme.gap; verticalCenter: parent.verticalCenter }

        Label { id: amount; text: "0"; font.bold: true; anchors.centerIn: parent }
    }
}
