import QtQuick
import Quorin.Engine
import Quorin.Match
import Quorin.MatchView
import Quorin.Ui

// A round button that stands for one player action. It can be pressed only while the server offers that action,
// and then a ring beats around it.
Clickable {
    id: button

    required property string label
    property string icon
    property color hue: Theme.slate
    property real size: Theme.isSmall ? 118 : 88
    readonly property alias ability: entity
    readonly property alias face: face

    objectName: label + "Button"
    interactable: enabled
    hoverSound: "sounds/ui/hover"
    width: size
    height: size

    RoundFace { id: face; control: button; baseHue: button.hue; icon: button.icon; iconScale: 0.62 }

    OfferRing { anchors.fill: parent; isOffered: button.enabled }

    Tooltipable { message: "INGAME_ACTION_" + button.label.toUpperCase() }

    NaturalAbility {
        id: entity

        objectName: button.label

        HighlightGuiComponent { gameEntity: entity; button: button }
    }
}
