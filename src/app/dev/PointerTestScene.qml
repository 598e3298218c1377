import QtQuick
import Quorin.App
import Quorin.Engine
import Quorin.Ui

// Three tiles of the board under the real camera; each writes down what the pointer does to it.
Item {
    Backdrop {}

    World {
        anchors.fill: parent
        camera: Camera { localEulerAngles: "45,0,0"; localPosition: "0,10,-10" }

        Repeater {
            model: ["Left tile", "Middle tile", "Right tile"]

            WorldNode {
                objectName: modelData
                localPosition: Qt.vector3d(3 + (index - 1) * 3.2, 0, 0)

                Collider { shape: Collider.Hexagon; size: "3,1,2.6" }
                CollisionTest { textMeshPro: events }
                Surface {
                    facing: Surface.Ground
                    width: 300
                    height: 260

                    Panel {
                        anchors.fill: parent
                        radius: 40
                        Label { text: modelData; anchors.centerIn: parent; font.pixelSize: Theme.headingSize }
                    }
                }
            }
        }
    }

    Panel {
        id: log

        x: Theme.gapLarge
        y: Theme.gapLarge
        width: 700
        height: parent.height - 2 * y

        Column {
            x: Theme.gapLarge
            y: Theme.gapLarge
            width: parent.width - 2 * x
            spacing: Theme.gap

            Title { key: "DEV_POINTER_TEST_TITLE"; font.pixelSize: Theme.headingSize }
            Label { key: "DEV_POINTER_TEST_HELP"; width: parent.width; wrapMode: Text.Wrap; color: Theme.textMuted }
        }

        ScrollPanel {
            x: Theme.gapLarge
            y: 220
            width: parent.width - 2 * x
            height: quit.y - y - Theme.gap

            Label { id: events; objectName: "pointerEvents"; width: parent.width; wrapMode: Text.Wrap }
        }

        QuorinButtonDock {
            id: quit

            textKeyword: "DEV_TOOL_QUIT"
            width: 260
            height: Theme.controlHeight
            anchors { left: parent.left; bottom: parent.bottom; margins: Theme.gapLarge }
        }

        ToolQuitButton { button: quit }
    }

    HiResScreenShots { resWidth: 3840; resHeight: 2160 }
}
