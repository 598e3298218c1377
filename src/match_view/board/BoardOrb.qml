import QtQuick
import Quorin.Engine
import Quorin.Match
import Quorin.MatchView
import Quorin.Ui

GameCard {
    id: orb

    property bool isRival
    readonly property string side: isRival ? "black" : "white"
    // Without a picked orb the side's light fills the frame; a picked orb rings the avatar instead.
    readonly property bool isPlain: back.children.length === 0

    objectName: isRival ? "rivalOrb" : "playerOrb"

    component Layer: Sprite { anchors.fill: parent }

    OrbLayout {
        tokenAnchor: anchor
        powerLifeLayout: numbers
        avatarDock: avatar
        orbFrontDock: front
        orbBackDock: back
        orbContent: content
        textContent: text
        orbGlass: glass
        orbGlassBroken: shards
        steleAnimator: stele
    }
    HighlightWorldComponent { gameEntity: orb; highlightObject: mark; highlight3DRenderer: mark.fill; normalHighlightValue: 0.4 }
    ImageColorComponent { image: plate.border; whiteColor: Theme.goldLight; blackColor: Theme.rivalLight }
    Animator {
        id: stele

        enabled: false
        entry: "Strike"

        Clip { name: "Strike"; duration: 0.6; Track { target: base; property: "scale"; values: [1, 1.18, 0.96, 1]; times: [0, 0.12, 0.35, 0.6] } }
    }

    Surface { sortingOrder: 12; width: 180; height: 180; Layer { id: base; name: "board/stele_" + orb.side } }

    WorldNode {
        id: anchor

        WorldNode {
            localPosition: "0,0.6,0"
            localEulerAngles: "45,0,0"

            CollisionComponent { Collider { shape: Collider.Ball; size: "1.4,1.4,1.4"; priority: 2 } }
            PieceMark { id: mark; localPosition: "0,0,0.1"; localScale: "1.1,1.1,1.1" }
            Surface {
                sortingOrder: 30
                width: 180
                height: 180

                // The frame's shape tells whose orb it is, whatever orb the player picked.
                Layer { name: "board/orb_frame_" + orb.side }
                Item {
                    id: content

                    anchors.fill: parent

                    Item { id: back; anchors.centerIn: parent; width: 118; height: 118 }
                    Layer { visible: orb.isPlain; name: "board/orb_light_" + orb.side }
                    Item { id: avatar; anchors.centerIn: parent; width: orb.isPlain ? 112 : 86; height: width }
                }
                Item {
                    visible: front.children.length === 0
                    anchors.fill: parent

                    Layer { id: glass; name: "board/orb_glass" }
                    Layer { id: shards; visible: false; name: "board/orb_broken" }
                }
                Item { id: front; anchors.fill: parent }
            }
            // The life is drawn with the tokens' numbers, over a token that stands in front of the orb.
            Surface {
                sortingOrder: 31
                width: 180
                height: 180

                Item {
                    id: text

                    anchors.fill: parent

                    PowerLifeLayout {
                        id: numbers

                        anchors.fill: parent
                        cardLife: plate
                        cardLifeText: life

                        Rectangle {
                            id: plate

                            x: (parent.width - width) / 2
                            y: 112
                            width: Math.max(84, life.width + 30)
                            height: 56
                            radius: height / 2
                            color: Theme.slateDark
                            border.width: 3.5

                            Label { id: life; anchors.centerIn: parent; font { pixelSize: 42; weight: Font.ExtraBold } }
                        }
                    }
                }
            }
        }
    }
}
