import QtQuick
import Quorin.Home

// A tutorial box in the middle of the screen, which the player closes. A `TutorialElementHook` registers it.
TutorialHint {
    hintType: TutorialHint.GOT_IT
    anchors.centerIn: parent
}
