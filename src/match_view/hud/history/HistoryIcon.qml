import QtQuick
import Quorin.Engine
import Quorin.Engine as Engine
import Quorin.MatchView
import Quorin.Ui

// One event of the history: the card or the kind of event, ringed in the colour of the side that acted.
HistoryElementLayout {
    id: entry

    property real size: 64

    width: size
    height: size
    eventTypeImage: badge
    highlight: glow

    Glow { id: glow; visible: false; tint: Theme.choice; anchors { fill: parent; margins: -size * 0.3 } }
    Rectangle {
        radius: width / 2
        color: entry.borderColor
        anchors.fill: parent

        Rectangle {
            radius: width / 2
            color: Theme.slateDark
            clip: true
            anchors { fill: parent; margins: 3.5 }

            Icon {
                visible: entry.sourceSprite.startsWith("icons/")
                icon: visible ? entry.sourceSprite.slice(6) : ""
                size: parent.width * 0.62
                tint: Theme.goldLight
                anchors.centerIn: parent
            }
            Sprite {
                visible: !entry.sourceSprite.startsWith("icons/")
                name: visible ? entry.sourceSprite : ""
                fillMode: Engine.Sprite.Crop
                anchors.fill: parent
            }
        }
    }
    Medallion {
        id: badge

        size: entry.size * 0.46
        hue: Theme.slate
        anchors { right: parent.right; bottom: parent.bottom; margins: -size * 0.2 }

        Sprite { name: entry.eventTypeSprite; tint: Theme.goldLight; width: parent.width * 0.62; height: width; anchors.centerIn: parent }
    }
    MouseArea {
        anchors.fill: parent
        onPressed: entry.ExpandPanel()
        onReleased: entry.CollapsePanel()
        onCanceled: entry.CollapsePanel()
    }
}
