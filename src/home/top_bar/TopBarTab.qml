import QtQuick
import Quorin.Data
import Quorin.Engine
import Quorin.Ui

// A destination of the top bar, or a tile of the small screen's menu. Its children sit at the icon's corner.
// The bar disables the tab of the screen that is shown, so a disabled tab is drawn as the current one.
Item {
    id: tab

    default property alias marks: corner.data
    readonly property alias dock: dock
    property alias key: dock.textKeyword
    property string icon: "home"
    readonly property real iconSize: Theme.isSmall ? 110 : 50
    readonly property real iconTop: Theme.isSmall ? 24 : 12

    width: Theme.isSmall ? 290 : 136
    height: Theme.isSmall ? 210 : 100

    QuorinButtonDock {
        id: dock

        anchors.fill: parent
        buttonTemplate: QuorinButton {
            id: button

            readonly property bool isLit: !interactable || isHovered

            interactable: dock?.interactable ?? true
            anchors.fill: parent

            Panel { visible: Theme.isSmall; faceTop: button.interactable ? Theme.slateLight : Theme.seaLight; anchors.fill: parent }

            Rectangle {
                visible: !Theme.isSmall
                opacity: button.isLit ? 1 : 0
                anchors.fill: parent
                gradient: Gradient {
                    GradientStop { position: 0; color: "transparent" }
                    GradientStop { position: 1; color: Qt.alpha(underline.color, 0.3) }
                }

                Behavior on opacity { NumberAnimation { duration: Theme.quickMs } }

                Rectangle {
                    id: underline

                    color: button.interactable ? Theme.choice : Theme.gold
                    height: 4
                    anchors { left: parent.left; right: parent.right; bottom: parent.bottom }
                }
            }

            Sprite {
                name: "topbar/" + tab.icon
                y: tab.iconTop
                width: tab.iconSize
                height: tab.iconSize
                scale: button.isPressed ? 0.9 : button.isHovered && button.interactable ? 1.1 : 1
                anchors.horizontalCenter: parent.horizontalCenter

                Behavior on scale { NumberAnimation { duration: Theme.quickMs } }
            }

            Title {
                key: tab.key
                color: button.isLit ? Theme.goldLight : Theme.text
                font.pixelSize: Theme.isSmall ? Theme.headingSize : 22
                fontSizeMode: Text.HorizontalFit
                horizontalAlignment: Text.AlignHCenter
                y: tab.iconTop + tab.iconSize + (Theme.isSmall ? 4 : 1)
                anchors { left: parent.left; right: parent.right; margins: Theme.gapSmall }
            }
        }
    }

    Item { id: corner; x: (tab.width + tab.iconSize) / 2 + 6; y: tab.iconTop + tab.iconSize * 0.2 }
}
