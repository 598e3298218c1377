import QtQuick
import Quorin.Ui
import Quorin.Home
import Quorin.Modes

PandoraSceneLayout {
    sceneCamera: scenery.camera
    canvases: [screen]
    pandoraModeLayout: screen

    Scenery { id: scenery }
    PandoraModeView { id: screen }

    // The tutorial points at the coins on the left, each box with its own button.
    ArrowHint { tutorialKeyword: TutorialHint.PANDORA_TUTORIAL_PRACTICE_COIN_HINT; hintType: TutorialHint.GOT_IT_TEXT_ARROW; elementToHighlight: screen.practiceCoin; arrowAnchor: TutorialHint.MID_RIGHT; isHighlightClickable: false; textKeyword: "TUTORIAL_PANDORA_PRACTICE_COIN" }
    ArrowHint { tutorialKeyword: TutorialHint.PANDORA_TUTORIAL_FULL_COIN_HINT; hintType: TutorialHint.GOT_IT_TEXT_ARROW; elementToHighlight: screen.fullCoin; arrowAnchor: TutorialHint.MID_RIGHT; isHighlightClickable: false; textKeyword: "TUTORIAL_PANDORA_FULL_COIN" }
    ArrowHint { tutorialKeyword: TutorialHint.PANDORA_TUTORIAL_REWARD_GOT_IT; hintType: TutorialHint.GOT_IT_TEXT_ARROW; elementToHighlight: screen.pointCount; arrowAnchor: TutorialHint.MID_RIGHT; isHighlightClickable: false; textKeyword: "TUTORIAL_PANDORA_REWARD" }
}
