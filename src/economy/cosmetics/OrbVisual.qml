import QtQuick
import Quorin.Economy
import Quorin.Engine

// The picture of one item, as large as what holds it.
OrbVisualLayout {
    property alias picture: sprite.name

    anchors.fill: parent

    Sprite { id: sprite; anchors.fill: parent }
}
