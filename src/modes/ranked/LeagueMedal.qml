import QtQuick
import Quorin.Engine
import Quorin.Ui

// The medal of one league; "Evolution" turns it into the medal of the league above.
Item {
    id: medal

    property int league
    property real change
    // Leagues below the last picture share it.
    readonly property int lastPicture: 5

    width: 200
    height: 200
    anchors.centerIn: parent

    Glow { tint: Theme.amberLight; opacity: Math.sin(medal.change * Math.PI) * 0.9; width: parent.width * 1.8; height: width; anchors.centerIn: parent }
    Sprite { name: "ranks/league_" + Math.min(medal.league, medal.lastPicture); opacity: 1 - medal.change; scale: 1 + medal.change * 0.3; anchors.fill: parent }
    Sprite { name: "ranks/league_" + Math.min(Math.max(0, medal.league - 1), medal.lastPicture); opacity: medal.change; scale: 1.3 - medal.change * 0.3; anchors.fill: parent }

    Animator {
        Clip { name: "Evolution"; duration: 2.6; Track { target: medal; property: "change"; values: [0, 0, 1]; times: [0, 0.35, 1] } }
    }
}
