import QtQuick
import Quorin.Home

// A tutorial step that points at `elementToHighlight`, which stays lit and clickable. The text stands on the side
// that `arrowAnchor` names (TOP_CENTER: above it), with its arrow's tip on that edge.
TutorialElement {
    hintType: TutorialHint.TEXT_ARROW
    arrowAnchor: TutorialHint.BOTTOM_CENTER
}
