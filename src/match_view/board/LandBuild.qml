import QtQuick
import Quorin.Engine
import Quorin.MatchView
import Quorin.Ui

LandBuildLayout {
    id: build

    property string kind: "green"
    property color hue: Theme.forest
    property string mote: "leaf"

    creationFxDock: build
    creationFxDuration: 1.6
    creationFxTemplate: Component { FxMotes { picture: "fx/" + build.mote; tint: build.hue; diameter: 36; count: 12; spin: 120; delay: 0.3 } }

    LandPicture { kind: build.kind }
}
