import QtQuick
import Quorin.Modes
import Quorin.Ui

// It hangs from the top right corner of its dock.
GameSearchingLayout {
    arenaSearchingButton: arena
    constructedSearchingButton: constructed

    Row {
        x: -width
        spacing: Theme.gap

        GameSearchingButtonLayout {
            id: arena

            gameSearchButton: arenaButton
            visible: false
            width: arenaButton.width
            height: arenaButton.height

            SearchIndicator { id: arenaButton; time: arena.timerText; Label { key: "SEARCHING_RIRIDUD" } }
        }

        ConstructedGameSearchingButtonLayout {
            id: constructed

            gameSearchButton: constructedButton
            rankedModePanel: ranked
            casualModePanel: casual
            visible: false
            width: constructedButton.width
            height: constructedButton.height

            SearchIndicator {
                id: constructedButton

                time: constructed.timerText

                Label { id: ranked; key: "SEARCHING_RANKED" }
                Label { id: casual; key: "SEARCHING_CASUAL" }
            }
        }
    }
}
