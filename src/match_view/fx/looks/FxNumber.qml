import QtQuick
import Quorin.Engine
import Quorin.Engine as Engine
import Quorin.MatchView
import Quorin.Ui

// The number of a change, above a token. Unless its effect moves it, it floats up and fades.
Surface {
    id: number

    property bool floats: true
    // To the right, so that a change of power and one of life can be read together.
    property real aside
    property alias color: digits.color
    readonly property alias label: digits

    localPosition: "0,0.9,0"
    sortingOrder: 400

    Label {
        id: digits

        x: number.aside - width / 2
        y: -height / 2
        style: Text.Outline
        styleColor: Theme.seaDark
        font { pixelSize: 66; weight: Font.Black }

        Sprite { anchors { fill: parent; margins: -34 } z: -1; opacity: 0.65; name: "fx/glow"; tint: Theme.seaDark; fillMode: Engine.Sprite.Stretch; detail: 0.5 }
    }

    Animator {
        entry: number.floats ? "Float" : ""

        Clip {
            name: "Float"
            duration: 1.3

            Track { target: digits; property: "scale"; values: [0.3, 1]; times: [0, 0.25]; easing: Easing.OutBack }
            Track { target: digits; property: "opacity"; values: [1, 0]; times: [0.9, 1.3] }
            Track { target: number; property: "localPosition"; values: [Qt.vector3d(0, 0.9, 0), Qt.vector3d(0, 1.9, 0)]; easing: Easing.OutQuad }
        }
    }
}
