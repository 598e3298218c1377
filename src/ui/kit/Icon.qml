import QtQuick
import Quorin.Engine
import Quorin.Ui

// A white picture of recipes/art/icons.mjs, in any `tint`.
Sprite {
    property string icon
    property real size: 40

    name: icon ? "icons/" + icon : ""
    tint: Theme.text
    width: size
    height: size
}
