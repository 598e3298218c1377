import QtQuick
import Quorin.Ui

Label {
    color: Theme.goldLight
    font.family: Theme.titleFont
    font.pixelSize: Theme.titleSize
    font.bold: true
}
