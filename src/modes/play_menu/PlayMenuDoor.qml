import QtQuick
import Quorin.Engine
import Quorin.Engine as Engine
import Quorin.Ui

// One way into a game: its picture with its name across the bottom.
QuorinButtonDock {
    width: Theme.isSmall ? 480 : 440
    height: width * 600 / 440
    buttonTemplate: QuorinButton {
        id: button

        scale: isPressed ? 0.98 : 1
        anchors.fill: parent

        Glow { visible: face.isLit; anchors { fill: parent; margins: -40 } }

        ButtonFace {
            id: face

            control: button
            edge: 3

            Sprite { name: button.dock?.buttonIconSprite ?? ""; fillMode: Engine.Sprite.Stretch; anchors { fill: parent; margins: face.edge } }

            Rectangle {
                radius: face.radius - face.edge
                anchors { fill: parent; margins: face.edge }
                gradient: Gradient {
                    GradientStop { position: 0; color: Qt.alpha("white", face.isLit ? 0.14 : 0) }
                    GradientStop { position: 0.62; color: "transparent" }
                    GradientStop { position: 0.82; color: Theme.veil }
                    GradientStop { position: 1; color: Theme.seaDark }
                }
            }

            Title {
                key: button.dock?.textKeyword ?? ""
                font.pixelSize: Theme.titleSize
                fontSizeMode: Text.HorizontalFit
                horizontalAlignment: Text.AlignHCenter
                anchors { left: parent.left; right: parent.right; bottom: parent.bottom; margins: Theme.gap; bottomMargin: Theme.gapLarge }
            }
        }
    }
}
