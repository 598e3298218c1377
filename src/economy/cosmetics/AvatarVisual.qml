import QtQuick
import Quorin.Economy
import Quorin.Engine

// The picture of one item, as large as what holds it. Its animator plays the avatar's first moments when it hatches,
// and a gesture for each emote that its player sends from a match.
AvatarVisualLayout {
    id: visual

    property alias picture: sprite.name
    // 0 at rest, 1 at the height of its first stretch out of the shell.
    property real birth: 0
    // The gesture of an emote: a lift and a lean, both 0 at rest.
    property real lift: 0
    property real lean: 0

    anchors.fill: parent

    Animator {
        Clip {
            name: "Hatch"
            duration: 1.6
            Track { target: visual; property: "birth"; values: [0, 1, 0.35, 0.8, 0]; times: [0, 0.35, 0.7, 1.0, 1.6]; easing: Easing.InOutQuad }
        }
        // A nod for a greeting or praise, a shake for a taunt or a slip, a leap for surprise and the avatar's own.
        Clip {
            name: "EMOTE_GREETINGS"
            duration: 0.8
            Track { target: visual; property: "lift"; values: [0, 1, 0.2, 0.6, 0]; times: [0, 0.2, 0.4, 0.6, 0.8]; easing: Easing.InOutQuad }
        }
        Clip {
            name: "EMOTE_WELL_PLAYED"
            duration: 0.8
            Track { target: visual; property: "lift"; values: [0, 0.7, 0, 0.7, 0]; times: [0, 0.2, 0.4, 0.6, 0.8]; easing: Easing.InOutQuad }
        }
        Clip {
            name: "EMOTE_TAUNT"
            duration: 0.8
            Track { target: visual; property: "lean"; values: [0, 1, -1, 1, 0]; times: [0, 0.2, 0.4, 0.6, 0.8]; easing: Easing.InOutQuad }
        }
        Clip {
            name: "EMOTE_OOPS"
            duration: 0.9
            Track { target: visual; property: "lean"; values: [0, -0.8, -0.8, 0]; times: [0, 0.25, 0.6, 0.9]; easing: Easing.InOutQuad }
        }
        Clip {
            name: "EMOTE_WOW"
            duration: 0.7
            Track { target: visual; property: "lift"; values: [0, 1.4, 0]; times: [0, 0.25, 0.7]; easing: Easing.OutQuad }
        }
        Clip {
            name: "EMOTE_UNIQUE"
            duration: 1.2
            Track { target: visual; property: "lift"; values: [0, 1.2, 0, 1.2, 0]; times: [0, 0.3, 0.6, 0.9, 1.2]; easing: Easing.InOutQuad }
            Track { target: visual; property: "lean"; values: [0, 1, 0, -1, 0]; times: [0, 0.3, 0.6, 0.9, 1.2]; easing: Easing.InOutQuad }
        }
    }

    Sprite {
        name: "chests/flash"
        visible: visual.birth > 0
        opacity: visual.birth * 0.9
        scale: 1 + visual.birth * 0.5
        anchors.fill: parent
    }
    Sprite {
        id: sprite

        scale: 1 + visual.birth * 0.12 + visual.lift * 0.06
        rotation: Math.sin(visual.birth * Math.PI * 2) * 6 + visual.lean * 8
        transformOrigin: Item.Bottom
        anchors.fill: parent
        anchors.topMargin: -visual.lift * parent.height * 0.08
        anchors.bottomMargin: visual.lift * parent.height * 0.08
    }
}
