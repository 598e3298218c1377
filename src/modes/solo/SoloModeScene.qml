import QtQuick
import Quorin.Core
import Quorin.Home
import Quorin.Modes

SoloModeSceneLayout {
    sceneCamera: scenery.camera

    Scenery { id: scenery }

    TutorialElementHook { tutorialHints: [firstOpponent, newCard, newFormula] }
    GotItHint { id: firstOpponent; tutorialKeyword: TutorialHint.FIRST_FORMULA_TUTORIAL_HINT_BEAT_YOUR_FIRST_OPPONENT; textKeyword: "TUTORIAL_BEAT_FIRST_OPPONENT" }
    GotItHint { id: newCard; tutorialKeyword: TutorialHint.DECK_EDITION_TUTORIAL_NEW_CARD_RECEIVED_GOT_IT; textKeyword: "TUTORIAL_NEW_CARD_RECEIVED" }
    GotItHint { id: newFormula; tutorialKeyword: TutorialHint.SECOND_FORMULA_TUTORIAL_NEW_FORMULA_RECEIVED_GOT_IT; textKeyword: "TUTORIAL_NEW_FORMULA_RECEIVED" }
}
