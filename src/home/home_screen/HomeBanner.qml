import QtQuick
import Quorin.Engine
import Quorin.Engine as Engine
import Quorin.Ui

// One slot of the home screen: the dock's picture over its caption.
QuorinButtonDock {
    width: Theme.isSmall ? 470 : 420
    height: width * 230 / 420
    buttonTemplate: QuorinButton {
        id: button

        anchors.fill: parent

        ButtonFace {
            id: face

            control: button
            edge: 3

            Sprite { name: button.dock?.buttonIconSprite ?? ""; fillMode: Engine.Sprite.Stretch; anchors { fill: parent; margins: face.edge } }

            Rectangle {
                radius: face.radius - face.edge
                anchors { fill: parent; margins: face.edge }
                gradient: Gradient {
                    GradientStop { position: 0; color: Qt.alpha("white", face.isLit ? 0.16 : 0) }
                    GradientStop { position: 0.6; color: "transparent" }
                    GradientStop { position: 0.78; color: Theme.veil }
                    GradientStop { position: 1; color: Theme.seaDark }
                }
            }

            Title {
                key: button.dock?.textKeyword ?? ""
                font.pixelSize: Theme.headingSize
                fontSizeMode: Text.HorizontalFit
                horizontalAlignment: Text.AlignHCenter
                anchors { left: parent.left; right: parent.right; bottom: parent.bottom; margins: Theme.gap; bottomMargin: Theme.gapSmall }
            }
        }
    }
}
