import QtQuick
import Quorin.Home
import Quorin.MatchView

// Where the tutorial's boxes and arrows are drawn: above the backdrop, over the docks of the screens.
TutorialManager {
    gotItTemplate: Component { HintGotItView {} }
    textArrowTemplate: Component { HintTextArrowView {} }
    animatedArrowTemplate: Component { HintPointer {} }
    anchors.fill: parent
}
