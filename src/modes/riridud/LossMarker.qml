import QtQuick
import Quorin.Engine
import Quorin.Ui

// One loss of a run: an empty socket, which a cracked skull fills with a thud.
AnimatedToggleLayout {
    id: marker

    property real size: Theme.isSmall ? 84 : 70

    filledObjectAnimator: fillAnimator
    emptyObjectAnimator: emptyAnimator
    width: size
    height: size

    Sprite {
        id: empty

        name: "riridud/loss_empty"
        anchors.fill: parent

        Animator {
            id: emptyAnimator

            entry: "Empty"
            Clip { name: "Empty"; duration: 0.25; Track { target: empty; property: "opacity"; values: [0.3, 1] } }
        }
    }

    Sprite {
        id: filled

        name: "riridud/loss_filled"
        anchors.fill: parent

        Animator {
            id: fillAnimator

            entry: "Fill"
            Clip {
                name: "Fill"
                duration: 0.45
                Track { target: filled; property: "scale"; values: [2.2, 0.85, 1] }
                Track { target: filled; property: "opacity"; values: [0, 1, 1] }
            }
        }
    }
}
