import QtQuick
import Quorin.Collection
import Quorin.Engine
import Quorin.Home
import Quorin.Ui

// One blueprint: its summary and buttons, its cards against the collection, and crafting for what is missing.
BlueprintEditionLayout {
    id: screen

    readonly property real clearance: Theme.isSmall ? 150 : 122
    readonly property real sideWidth: Theme.isSmall ? 540 : 470

    createDeckButton: createButton
    chooseOtherBlueprintButton: otherButton
    blueprintLayout: summary
    cardZoomLayout: zoom
    deckContentLayout: recipe
    craftLayout: craft
    blueprintSelectionLayout: chooser

    Column {
        id: left

        x: Theme.gapLarge
        y: screen.clearance
        width: screen.sideWidth
        spacing: Theme.gap

        BlueprintSummary { id: summary; width: parent.width; height: Theme.isSmall ? 380 : 340 }

        QuorinButtonDock {
            id: createButton

            objectName: "createBlueprintDeckButton"
            textKeyword: "BLUEPRINT_CREATE_DECK_BUTTON"
            buttonIconSprite: "icons/check"
            isPrimary: true
            width: parent.width
            height: Theme.controlHeight
        }

        QuorinButtonDock {
            id: otherButton

            objectName: "otherBlueprintButton"
            textKeyword: "BLUEPRINT_OTHER_BUTTON"
            buttonIconSprite: "icons/scroll"
            width: parent.width
            height: Theme.controlHeight
        }
    }

    DeckPanelView {
        id: recipe

        objectName: "blueprintRecipe"
        x: left.x + left.width + Theme.gapLarge
        y: screen.clearance
        width: parent.width - x - screen.sideWidth - Theme.gapLarge * 2
        height: parent.height - y - Theme.gapLarge
        cardPreviewDock: preview
    }

    // A pointed row's card is shown over the summary, down to the buttons below it and never over them.
    Item {
        width: parent.width
        height: left.y + summary.height
        z: 5

        Item {
            id: preview

            readonly property real fit: Math.min(1, summary.height / height)

            x: recipe.x - width * fit - Theme.gapLarge
            width: 272
            height: 400
            scale: fit
            transformOrigin: Item.TopLeft
        }
    }

    CraftPanelView {
        id: craft

        x: parent.width - width - Theme.gapLarge
        y: screen.clearance
        width: screen.sideWidth
        height: parent.height - y - Theme.gapLarge
    }

    BlueprintChooserView { id: chooser; anchors.fill: parent }
    CardZoomView { id: zoom; z: 10 }

    ArrowHint { tutorialKeyword: TutorialHint.COMMON_HIT_BLUEPRINT_CREATE_BUTTON; elementToHighlight: createButton; arrowAnchor: TutorialHint.MID_RIGHT; textKeyword: "TUTORIAL_HIT_CREATE_FROM_BLUEPRINT" }
    ArrowHint { tutorialKeyword: TutorialHint.SECOND_FORMULA_TUTORIAL_NOT_COMPLETED_FORMULA_HINT; elementToHighlight: createButton; arrowAnchor: TutorialHint.MID_RIGHT; textKeyword: "TUTORIAL_FORMULA_NOT_COMPLETE" }
    ArrowHint { tutorialKeyword: TutorialHint.SECOND_FORMULA_TUTORIAL_HIT_BLUEPRINT_CREATE_BUTTON; elementToHighlight: createButton; arrowAnchor: TutorialHint.MID_RIGHT; textKeyword: "TUTORIAL_HIT_CREATE_FROM_BLUEPRINT" }
}
