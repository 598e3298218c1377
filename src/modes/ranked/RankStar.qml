import QtQuick
import Quorin.Engine
import Quorin.Ui

// One star of a rank: it bursts in gold when it fills and sinks to grey when it empties.
AnimatedToggleLayout {
    filledObjectAnimator: fillAnimation
    emptyObjectAnimator: emptyAnimation
    width: 64
    height: 64

    Item {
        id: filled

        anchors.fill: parent

        Glow { id: burst; tint: Theme.amberLight; opacity: 0; width: parent.width * 2.2; height: width; anchors.centerIn: parent }
        Sprite { id: gold; name: "ranks/star_on"; anchors.fill: parent }

        Animator {
            id: fillAnimation

            entry: "Fill"
            Clip { name: "Fill"; duration: 0.4; Track { target: gold; property: "scale"; values: [1.9, 0.85, 1] } Track { target: burst; property: "opacity"; values: [0.9, 0] } }
        }
    }

    Item {
        id: empty

        anchors.fill: parent

        Sprite { id: grey; name: "ranks/star_off"; anchors.fill: parent }

        Animator {
            id: emptyAnimation

            entry: "Empty"
            Clip { name: "Empty"; duration: 0.45; Track { target: grey; property: "scale"; values: [1.25, 0.9, 1] } Track { target: grey; property: "rotation"; values: [-25, 8, 0] } }
        }
    }
}
