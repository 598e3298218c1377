import QtQuick
import Quorin.App
import Quorin.Ui

// The analyser starts with its screen and says on it how far it has come, or why it stopped.
Item {
    Backdrop {}

    AnalyseClientInput {
        id: analyser

        width: 1100
        height: column.height + 2 * Theme.gapLarge
        anchors.centerIn: parent

        Panel { anchors.fill: parent }

        Column {
            id: column

            x: Theme.gapLarge
            y: Theme.gapLarge
            width: parent.width - 2 * x
            spacing: Theme.gap

            Title { key: "DEV_INPUT_ANALYSIS_TITLE"; font.pixelSize: Theme.headingSize }
            Label { text: analyser.statusText; width: parent.width; wrapMode: Text.WrapAnywhere }
            QuorinButtonDock {
                id: quit

                textKeyword: "DEV_TOOL_QUIT"
                isPrimary: analyser.isFinished
                width: 260
                height: Theme.controlHeight
            }
        }

        ToolQuitButton { button: quit }
    }
}
