import QtQuick
import Quorin.Collection
import Quorin.Engine
import Quorin.Home
import Quorin.Ui

// The grid on the left, the decks or the deck being edited on the right, and the craft panel over them.
CollectionLayout {
    id: screen

    readonly property real clearance: Theme.isSmall ? 150 : 122
    // On a small screen, room for a deck's name beside its buttons.
    readonly property real columnWidth: Theme.isSmall ? 640 : 500

    craftModeButton: craftButton
    exitCraftModeButton: exitCraftButton
    createDeckButton: createButton
    saveDeckButton: saveButton
    deckEditionToolsPanel: editorTools
    cardCollectionPanel: grid
    cardZoomLayout: zoom
    deckMiniListLayout: tiles
    craftTooltip: craftButtonTooltip
    craftLayoutDock: craftDock
    craftLayout: craft
    deckContentLayout: deckPanel
    blueprintSelectionLayout: chooser

    CollectionGrid {
        id: grid

        x: Theme.gapLarge
        y: screen.clearance
        width: parent.width - screen.columnWidth - Theme.gapLarge * 3
        height: parent.height - y - Theme.gapLarge
    }

    Item {
        id: column

        x: parent.width - screen.columnWidth - Theme.gapLarge
        y: screen.clearance
        width: screen.columnWidth
        height: parent.height - y - Theme.gapLarge

        Row {
            id: buttons

            spacing: Theme.gap
            anchors.horizontalCenter: parent.horizontalCenter

            QuorinButtonDock {
                id: craftButton

                objectName: "craftModeButton"
                captionSize: evenCaptions.size
                textKeyword: "COLLECTION_CRAFT_BUTTON"
                // A small screen gives the words the room of the icons.
                buttonIconSprite: Theme.isSmall ? "" : "icons/anvil"
                width: (column.width - Theme.gap) / 2
                height: Theme.controlHeight
                Tooltipable { id: craftButtonTooltip; enabled: false }
            }

            QuorinButtonDock {
                id: exitCraftButton

                objectName: "exitCraftModeButton"
                captionSize: evenCaptions.size
                textKeyword: "COLLECTION_EXIT_CRAFT_BUTTON"
                buttonIconSprite: Theme.isSmall ? "" : "icons/close"
                visible: false
                width: (column.width - Theme.gap) / 2
                height: Theme.controlHeight
            }

            Item {
                width: (column.width - Theme.gap) / 2
                height: Theme.controlHeight

                QuorinButtonDock {
                    id: createButton

                    objectName: "createDeckButton"
                    captionSize: evenCaptions.size
                    textKeyword: "COLLECTION_NEW_DECK_BUTTON"
                    buttonIconSprite: Theme.isSmall ? "" : "icons/plus"
                    isPrimary: true
                    visible: tiles.visible
                    anchors.fill: parent
                }

                Item {
                    id: editorTools

                    visible: false
                    anchors.fill: parent

                    QuorinButtonDock {
                        id: saveButton

                        objectName: "saveDeckButton"
                        captionSize: evenCaptions.size
                        textKeyword: "COLLECTION_SAVE_DECK_BUTTON"
                        buttonIconSprite: Theme.isSmall ? "" : "icons/check"
                        isPrimary: true
                        anchors.fill: parent
                    }
                }
            }
        }

        Item {
            y: buttons.height + Theme.gap
            width: parent.width
            height: parent.height - y

            DeckMiniListView { id: tiles; anchors.fill: parent }
            DeckPanelView { id: deckPanel; anchors.fill: parent; cardPreviewDock: preview; emptyDeckHintKey: "DECK_EMPTY_HINT" }
        }
    }

    // Shown only in craft mode: its panel is set up the first time it opens.
    Item {
        id: craftDock

        visible: false
        x: column.x
        y: column.y + buttons.height + Theme.gap
        width: column.width
        height: column.height - buttons.height - Theme.gap

        CraftPanelView { id: craft; anchors.fill: parent }
    }

    // The four buttons of the row take turns in two places: all of them keep one caption size.
    EvenCaptions { id: evenCaptions; docks: [craftButton, exitCraftButton, createButton, saveButton] }

    Item { id: preview; x: column.x - width - Theme.gapLarge; width: 272; height: 400; scale: Theme.isSmall ? 1.2 : 1 }

    BlueprintChooserView { id: chooser; anchors.fill: parent }
    CardZoomView { id: zoom; z: 10 }

    ArrowHint { tutorialKeyword: TutorialHint.COMMON_HIT_COLLECTION_NEW_DECK_BUTTON; elementToHighlight: createButton; arrowAnchor: TutorialHint.MID_LEFT; textKeyword: "TUTORIAL_HIT_NEW_DECK" }
    ArrowHint { tutorialKeyword: TutorialHint.COMMON_HIT_DECK_EDITION_SAVE_BUTTON; elementToHighlight: saveButton; arrowAnchor: TutorialHint.MID_LEFT; textKeyword: "TUTORIAL_HIT_SAVE_DECK" }
    ArrowHint { tutorialKeyword: TutorialHint.CRAFTING_TUTORIAL_HIT_CRAFT_MODE_BUTTON; elementToHighlight: craftButton; arrowAnchor: TutorialHint.MID_LEFT; textKeyword: "TUTORIAL_HIT_CRAFT_MODE" }
    ArrowHint { tutorialKeyword: TutorialHint.CRAFTING_TUTORIAL_EXPLAIN_MEMORIA_COUNT; hintType: TutorialHint.GOT_IT_TEXT_ARROW; elementToHighlight: craftDock; arrowAnchor: TutorialHint.MID_LEFT }
    TutorialElementHook { tutorialHints: [finishDeck, memoriaUsage] }
    GotItHint { id: finishDeck; tutorialKeyword: TutorialHint.SECOND_FORMULA_TUTORIAL_FINISH_DECK_GOT_IT; textKeyword: "TUTORIAL_FINISH_DECK" }
    GotItHint { id: memoriaUsage; tutorialKeyword: TutorialHint.CRAFTING_TUTORIAL_MEMORIA_USAGE_GOT_IT; textKeyword: "TUTORIAL_MEMORIA_USAGE" }
}
