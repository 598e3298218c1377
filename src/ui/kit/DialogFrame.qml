import QtQuick
import Quorin.Engine
import Quorin.Ui

// The window of a dialog, centred in its parent. Its children form a column, which sets its height;
// with a height of its own, a child can fill it with `height: frame.bodyHeight`.
Panel {
    id: frame

    default property alias items: body.data
    property alias title: heading.text
    property alias titleKey: heading.key
    property alias titleLabel: heading
    property bool hasCloseButton: false
    property alias closeButton: close
    property alias spacing: body.spacing
    property real padding: Theme.gapLarge * 1.3
    readonly property real bodyHeight: height - body.y - padding

    implicitWidth: Theme.isSmall ? 1040 : 820
    implicitHeight: body.y + body.height + padding
    radius: Theme.radius * 1.4
    edge: Theme.edge * 1.5
    isSolid: true
    anchors.centerIn: parent
    onVisibleChanged: if (visible) entrance.restart()

    NumberAnimation {
        id: entrance

        target: frame
        property: "scale"
        from: 0.93
        to: 1
        duration: Theme.calmMs
        easing.type: Easing.OutBack
    }

    Halo { color: "black"; radius: frame.radius; reach: 44; strength: 0.5 }
    Hitbox { anchors.fill: parent }

    Rectangle {
        color: "transparent"
        radius: frame.radius - anchors.margins / 2
        border { width: 1; color: Qt.alpha(Theme.gold, 0.22) }
        anchors { fill: parent; margins: 11 }
    }

    Repeater {
        model: 4

        Sprite {
            required property int index

            name: "ui/corner"
            width: 56
            height: 56
            x: index === 1 || index === 2 ? frame.width - width - 9 : 9
            y: index >= 2 ? frame.height - height - 9 : 9
            rotation: index * 90
        }
    }

    Title {
        id: heading

        x: frame.padding * 1.6
        y: Theme.gapLarge * 0.8
        width: frame.width - x * 2
        font.pixelSize: Theme.titleSize * 0.86
        fontSizeMode: Text.HorizontalFit
        horizontalAlignment: Text.AlignHCenter
    }

    Divider {
        id: rule

        visible: heading.text !== ""
        width: frame.width * 0.7
        anchors { horizontalCenter: parent.horizontalCenter; top: heading.bottom }
    }

    Column {
        id: body

        x: frame.padding
        y: heading.text ? rule.y + rule.height + Theme.gap * 1.2 : frame.padding
        width: frame.width - x * 2
        spacing: Theme.gap * 1.2
    }

    IconButton {
        id: close

        icon: "close"
        size: Theme.controlHeight * 0.85
        visible: frame.hasCloseButton
        anchors { right: parent.right; top: parent.top; margins: -size * 0.22 }
    }
}
