import QtQuick
import Quorin.Engine
import Quorin.Engine as Engine

// A gold rule with a small gem, for under a heading.
Item {
    implicitWidth: 420
    implicitHeight: 18

    Sprite { name: "ui/rule"; fillMode: Engine.Sprite.Stretch; width: parent.width; height: 2; anchors.centerIn: parent }
    Sprite { name: "ui/stud"; width: 26; height: 18; anchors.centerIn: parent }
}
