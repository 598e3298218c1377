import QtQuick
import Quorin.Home
import Quorin.Ui

// A tutorial text with an arrow from the side that faces what it explains. The margin around the bubble holds the
// arrow, so that the arrow's tip is the point where the display meets its dock.
HintTextArrowLayout {
    id: display

    readonly property real reach: Theme.isSmall ? 76 : 60
    // Where the pivot would put the display, and how far it moves to stay on the screen.
    readonly property real wantedX: parent ? (parent.width - width) * pivot.x : 0
    readonly property real wantedY: parent ? (parent.height - height) * (1 - pivot.y) : 0
    readonly property Item screen: parent ? parent.parent : null
    readonly property real shiftX: !screen ? 0 : Math.max(-parent.x - wantedX, Math.min(0, screen.width - parent.x - wantedX - width))
    readonly property real shiftY: !screen ? 0 : Math.max(-parent.y - wantedY, Math.min(0, screen.height - parent.y - wantedY - height))

    text: message
    arrow: pointer
    gotItButton: confirm
    midLeftArrowDock: rightDock
    midRightArrowDock: leftDock
    topCenterArrowDock: topDock
    bottomCenterArrowDock: bottomDock
    width: bubble.width + reach * 2
    height: bubble.height + reach * 2
    x: wantedX + shiftX
    y: wantedY + shiftY

    Item {
        id: bubble

        x: display.reach
        y: display.reach
        width: Theme.isSmall ? 640 : 460
        height: column.implicitHeight + Theme.gap * 2

        Panel { anchors.fill: parent; faceTop: Theme.slateLight; edgeTop: Theme.amberLight }

        Column {
            id: column

            spacing: Theme.gap
            anchors { left: parent.left; right: parent.right; top: parent.top; margins: Theme.gap }

            Label {
                id: message

                width: parent.width
                wrapMode: Text.Wrap
                lineHeight: 1.1
                font.pixelSize: Theme.textSize
                horizontalAlignment: Text.AlignHCenter
            }

            QuorinButtonDock {
                id: confirm

                objectName: "tutorialArrowGotItButton"
                textKeyword: "TUTORIAL_GOT_IT"
                isPrimary: true
                width: Math.max(implicitWidth, Theme.controlHeight * 3)
                height: Theme.controlHeight
                anchors.horizontalCenter: parent.horizontalCenter
            }
        }
    }

    // Each dock turns the arrow, which points down, towards its own side, and keeps it on the pointed element.
    readonly property real arrowX: Math.max(bubble.x + reach / 2, Math.min(bubble.x + bubble.width - reach / 2, width / 2 - shiftX))
    readonly property real arrowY: Math.max(bubble.y + reach / 2, Math.min(bubble.y + bubble.height - reach / 2, height / 2 - shiftY))

    Item { id: bottomDock; x: display.arrowX; y: bubble.y + bubble.height; rotation: 0 }
    Item { id: topDock; x: display.arrowX; y: bubble.y; rotation: 180 }
    Item { id: leftDock; x: bubble.x; y: display.arrowY; rotation: 90 }
    Item { id: rightDock; x: bubble.x + bubble.width; y: display.arrowY; rotation: -90 }

    Item {
        id: pointer

        parent: bottomDock
        width: display.reach
        height: display.reach
        x: -width / 2

        Medallion {
            id: tip

            size: display.reach * 0.86
            hue: Theme.amberDark
            icon: "down"
            iconTint: Theme.goldLight
            iconScale: 0.62
            anchors.horizontalCenter: parent.horizontalCenter
        }

        SequentialAnimation {
            running: pointer.visible
            loops: Animation.Infinite

            NumberAnimation { target: tip; property: "y"; from: 0; to: display.reach * 0.2; duration: 420; easing.type: Easing.InOutSine }
            NumberAnimation { target: tip; property: "y"; from: display.reach * 0.2; to: 0; duration: 420; easing.type: Easing.InOutSine }
        }
    }
}
