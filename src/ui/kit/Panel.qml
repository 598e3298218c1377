import QtQuick
import Quorin.Ui

// Slate with a thin gold edge. Only a look: it takes no clicks.
Rectangle {
    id: panel

    property color edgeTop: Theme.goldLight
    property color edgeBottom: Theme.goldDark
    property color faceTop: Theme.slate
    property color faceBottom: Theme.slateDark
    property real edge: Theme.edge
    // For a panel over moving scenery: its face hides what lies behind, so that a motion there leaves it alone
    // rather than painting it again (the renderer without a graphics processor sees that only square shapes hide).
    property bool isSolid: false

    radius: Theme.radius
    gradient: Gradient {
        GradientStop { position: 0; color: panel.edgeTop }
        GradientStop { position: 1; color: panel.edgeBottom }
    }

    Rectangle {
        radius: panel.radius - panel.edge
        anchors { fill: parent; margins: panel.edge }
        gradient: Gradient {
            GradientStop { position: 0; color: panel.faceTop }
            GradientStop { position: 1; color: panel.faceBottom }
        }

        Rectangle {
            visible: panel.isSolid
            x: panel.radius - panel.edge
            width: parent.width - x * 2
            height: parent.height
            gradient: Gradient {
                GradientStop { position: 0; color: panel.faceTop }
                GradientStop { position: 1; color: panel.faceBottom }
            }
        }
    }
}
