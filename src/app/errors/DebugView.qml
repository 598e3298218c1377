import QtQuick
import Quorin.App
import Quorin.Ui

// It lets the game show through and takes no clicks but its own, so the player may play on beside it.
DebugLayout {
    id: layout

    visible: false
    exitButton: exit
    width: Theme.isSmall ? 1300 : 1000
    height: report.y + report.height + Theme.gapLarge

    Panel {
        opacity: 0.92
        edgeTop: Theme.danger
        edgeBottom: Theme.rubyDark
        anchors.fill: parent
    }

    Column {
        id: heading

        x: Theme.gapLarge
        y: Theme.gap

        Title { key: "ERROR_PANEL_TITLE"; color: Theme.danger; font.pixelSize: Theme.headingSize }
        Row {
            spacing: Theme.gap

            Label { text: layout.versionText; color: Theme.textMuted; font.pixelSize: Theme.smallSize }
            Label { text: layout.gameIdText; color: Theme.textMuted; font.pixelSize: Theme.smallSize }
        }
    }

    QuorinButtonDock {
        id: exit

        textKeyword: "ERROR_PANEL_EXIT"
        isDanger: true
        width: Theme.isSmall ? 280 : 220
        height: Theme.controlHeight
        anchors { right: parent.right; rightMargin: Theme.gapLarge; verticalCenter: heading.verticalCenter }
    }

    ScrollPanel {
        id: report

        x: Theme.gapLarge
        y: heading.y + heading.height + Theme.gap
        width: parent.width - 2 * x
        height: Math.min(lines.height, 260)
        enabled: lines.height > height

        Label { id: lines; width: parent.width; text: layout.debugText.trim(); wrapMode: Text.Wrap }
    }
}
