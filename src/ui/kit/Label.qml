import QtQuick
import Quorin.Engine
import Quorin.Ui

MarkupLabel {
    color: Theme.text
    font.family: Theme.textFont
    font.pixelSize: Theme.textSize
}
