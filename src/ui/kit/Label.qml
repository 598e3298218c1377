import QtQuick
import Quorin.Data
import Quorin.Engine
import Quorin.Ui

MarkupLabel {
    // Shows the localised text of this key, in place of `text`.
    property string key

    text: key ? Loc.tr(key) : ""
    color: Theme.text
    font.family: Theme.textFont
    font.pixelSize: Theme.textSize
}
