import QtQuick
import Quorin.MatchView
import Quorin.Ui

// The objectives of a guided match, on a slate card.
ObjectivesLayout {
    id: objectives

    visible: false
    width: Theme.isSmall ? 520 : 400
    height: text.height + Theme.gap * 2

    Panel { anchors.fill: parent }
    Label {
        id: text

        text: objectives.objectiveText
        width: parent.width - Theme.gap * 2
        wrapMode: Text.Wrap
        anchors.centerIn: parent
    }
}
