import QtQuick
import Quorin.Collection
import Quorin.Engine
import Quorin.Engine as Engine
import Quorin.Ui

// A blueprint's picture, name, average cost and lands.
BlueprintLayout {
    id: summary

    nameText: name
    quorinAverageText: average
    illustration: picture
    landCostGreenPanel: green
    landCostBluePanel: blue
    landCostRedPanel: red
    landCostYellowPanel: yellow
    descriptionText: description
    height: 300

    component Land: Icon { size: 40; visible: false }

    Panel { anchors.fill: parent }
    Sprite { id: picture; x: 3; y: 3; width: parent.width - 6; height: 170; fillMode: Engine.Sprite.Crop; opacity: 0.9 }
    Title { id: name; x: Theme.gap; y: 178; width: parent.width - Theme.gap * 2; font.pixelSize: Theme.headingSize * 0.9; elide: Text.ElideRight }
    Label {
        id: description

        x: Theme.gap
        y: name.y + name.height + 2
        width: parent.width - Theme.gap * 2
        height: parent.height - y - Theme.gap
        wrapMode: Text.WordWrap
        color: Theme.textMuted
        font.pixelSize: Theme.smallSize
        elide: Text.ElideRight
    }
    Row {
        x: Theme.gap
        y: Theme.gap
        spacing: 4

        StatGem { gem: "quorin"; width: Theme.isSmall ? 80 : 56; label.text: average.text }
        Label { id: average; visible: false }
        Land { id: green; icon: "forest"; tint: Theme.forest; anchors.verticalCenter: parent.verticalCenter }
        Land { id: blue; icon: "lake"; tint: Theme.lake; anchors.verticalCenter: parent.verticalCenter }
        Land { id: red; icon: "mountain"; tint: Theme.mountain; anchors.verticalCenter: parent.verticalCenter }
        Land { id: yellow; icon: "desert"; tint: Theme.desert; anchors.verticalCenter: parent.verticalCenter }
    }
}
