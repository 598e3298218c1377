import QtQuick
import Quorin.Engine
import Quorin.MatchView
import Quorin.Ui

// Where the match draws the eye: bubbles, arrows and flashes follow their elements in the display's dock for them
// (here, if it names none), above the board and below the panels that the player opens; the blocking hint and the
// guide stand above all of them.
HintsLayout {
    id: layer

    anchors.fill: parent
    hintTemplate: Component { SpeechBubble { textSpeed: 0; spaceSpeed: 0 } }
    speechTemplate: Component { SpeechBubble {} }
    hintArrowTemplate: Component { HintPointer {} }
    flashTemplate: Component { FlashRing {} }
    generalHintPlace: prompt
    blockingHintSpeechPanel: blocker
    wendikTemplate: Component { GuideCharacter {} }
    wendikHelperDock: guideDock

    Veil { id: blocker; z: 10; visible: false; color: "#90050810" }

    // The guide speaks from the lower left, above the player's own panel.
    Item {
        id: guideDock

        z: 11
        width: Theme.isSmall ? 300 : 240
        height: width
        anchors { left: parent.left; bottom: parent.bottom; leftMargin: 40; bottomMargin: Theme.isSmall ? 330 : 230 }
    }

    OnDemand { id: prompt; HintPromptPanel { z: 12; visible: false } }
}
