import QtQuick
import Quorin.Core
import Quorin.Home
import Quorin.Modes

PandoraSceneLayout {
    sceneCamera: scenery.camera
    canvases: [screen]
    pandoraModeLayout: screen

    Scenery { id: scenery }
    PandoraModeView { id: screen }

    TutorialElementHook { tutorialHints: [practiceCoin, fullCoin, reward] }
    GotItHint { id: practiceCoin; tutorialKeyword: TutorialHint.PANDORA_TUTORIAL_PRACTICE_COIN_HINT; textKeyword: "TUTORIAL_PANDORA_PRACTICE_COIN" }
    GotItHint { id: fullCoin; tutorialKeyword: TutorialHint.PANDORA_TUTORIAL_FULL_COIN_HINT; textKeyword: "TUTORIAL_PANDORA_FULL_COIN" }
    GotItHint { id: reward; tutorialKeyword: TutorialHint.PANDORA_TUTORIAL_REWARD_GOT_IT; textKeyword: "TUTORIAL_PANDORA_REWARD" }
}
