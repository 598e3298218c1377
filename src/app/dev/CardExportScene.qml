import QtQuick
import Quorin.App
import Quorin.Data
import Quorin.Ui

// The card exporter's own screen: the controls on the left, the card being drawn on the right.
Item {
    Backdrop {}

    CardViewer {
        id: viewer

        anchors.fill: parent
        cardListInputField: ids
        exportButton: exportButton
        miniCardProgressionText: progress
        cardDock: dock
        cardCamera: frame
        toggleDock: toggles
        toggleTemplate: Component { CheckBox { width: 240 } }
        uiCanvas: controls

        ToolQuitButton { button: quit }

        Panel {
            id: controls

            x: 160
            width: 900
            height: column.height + 2 * Theme.gapLarge
            anchors.verticalCenter: parent.verticalCenter

            Column {
                id: column

                x: Theme.gapLarge
                y: Theme.gapLarge
                width: parent.width - 2 * x
                spacing: Theme.gap

                Title { key: "DEV_CARD_EXPORT_TITLE"; font.pixelSize: Theme.headingSize }
                Label { key: "DEV_CARD_EXPORT_HELP"; width: parent.width; wrapMode: Text.Wrap; color: Theme.textMuted }
                TextBox { id: ids; width: parent.width; placeholder: Loc.tr("DEV_CARD_EXPORT_IDS") }
                Label { key: "DEV_CARD_EXPORT_LANGUAGES" }
                Row { id: toggles; spacing: Theme.gapLarge }
                Label {
                    text: viewer.problemText
                    visible: text
                    width: parent.width
                    wrapMode: Text.Wrap
                    color: Theme.danger
                }
                Row {
                    spacing: Theme.gap

                    QuorinButtonDock {
                        id: exportButton

                        textKeyword: "DEV_CARD_EXPORT_BUTTON"
                        isPrimary: true
                        width: 300
                        height: Theme.controlHeight
                    }
                    QuorinButtonDock {
                        id: quit

                        textKeyword: "DEV_TOOL_QUIT"
                        width: 260
                        height: Theme.controlHeight
                    }
                }
            }
        }

        // Whatever lies inside this square is drawn into each picture; it stays clear so that the card stands alone.
        Item {
            id: frame

            width: 440
            height: 440
            anchors { right: parent.right; rightMargin: 240; verticalCenter: parent.verticalCenter }

            Item { id: dock; width: 272; height: 400; anchors.centerIn: parent }
        }

        Label {
            id: progress

            font.pixelSize: Theme.headingSize
            anchors.centerIn: parent
        }
    }
}
