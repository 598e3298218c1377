import QtQuick
import Quorin.Engine
import Quorin.Modes
import Quorin.Ui

// The change of rank after a ranked match, over the board: the medal with its rank, the stars and the banners.
RankStateController {
    id: display

    starsDock: stars
    starsPadding: Theme.isSmall ? 58 : 50
    starTemplate: Component { RankStar { width: Theme.isSmall ? 54 : 46; height: width } }
    medalDock: medalPlace
    leagueChangeMedalTemplates: [league0, league1, league2, league3, league4, league5]
    reasonText: reason
    rankTextAnimator: rankTextAnimation
    rankText: rank
    rankUpAnimator: rankUpAnimation
    rankUpText: rankUpWords
    rankDownAnimator: rankDownAnimation
    z: 50
    anchors.fill: parent

    Component { id: league0; LeagueMedal { league: 0 } }
    Component { id: league1; LeagueMedal { league: 1 } }
    Component { id: league2; LeagueMedal { league: 2 } }
    Component { id: league3; LeagueMedal { league: 3 } }
    Component { id: league4; LeagueMedal { league: 4 } }
    Component { id: league5; LeagueMedal { league: 5 } }

    Rectangle { color: Theme.veil; anchors.fill: parent }
    Hitbox { anchors.fill: parent }
    Glow { tint: Theme.amberLight; opacity: 0.2; width: 900; height: 900; anchors.centerIn: column }

    Item {
        id: column

        readonly property real medalSize: Theme.isSmall ? 190 : 170

        width: 600
        height: medalSize + stars.height + Theme.gap
        anchors { centerIn: parent; verticalCenterOffset: -60 }

        Item {
            id: medalPlace

            width: column.medalSize
            height: width
            anchors.horizontalCenter: parent.horizontalCenter

            Item {
                id: rankHolder

                z: 1
                anchors { centerIn: parent; verticalCenterOffset: -4 }

                Label {
                    id: rank

                    visible: false
                    style: Text.Raised
                    styleColor: Theme.shadow
                    font { pixelSize: Theme.isSmall ? 52 : 46; bold: true }
                    anchors.centerIn: parent
                }

                Animator {
                    id: rankTextAnimation

                    entry: "Change"
                    Clip { name: "Change"; duration: 1.5; Track { target: rank; property: "opacity"; values: [1, 0, 1] } Track { target: rank; property: "scale"; values: [1, 0.6, 1.2, 1]; times: [0, 0.5, 0.75, 1] } }
                    Clip { name: "FadeOut"; duration: 0.4; Track { target: rank; property: "opacity"; values: [null, 0] } }
                    Clip { name: "FadeIn"; duration: 0.5; Track { target: rank; property: "opacity"; values: [0, 1] } Track { target: rank; property: "scale"; values: [1.5, 1] } }
                }
            }
        }

        Item {
            id: stars

            width: parent.width
            height: Theme.isSmall ? 60 : 52
            anchors { top: medalPlace.bottom; topMargin: Theme.gapSmall }
        }
    }

    // Right of the medal: why a star was won.
    Label {
        id: reason

        visible: false
        font.bold: true
        color: Theme.goldLight
        anchors { left: column.horizontalCenter; leftMargin: column.medalSize / 2 + Theme.gapLarge * 1.5; verticalCenter: column.top; verticalCenterOffset: column.medalSize / 2 }

        Panel { z: -1; radius: height / 2; anchors { fill: parent; leftMargin: -Theme.gapLarge; rightMargin: -Theme.gapLarge; topMargin: -Theme.gapSmall; bottomMargin: -Theme.gapSmall } }
    }

    // Left of the medal: the rank or the league gained, or the rank lost.
    Item {
        id: banners

        width: 420
        height: Theme.controlHeight
        anchors { right: column.horizontalCenter; rightMargin: column.medalSize / 2 + Theme.gapLarge; verticalCenter: column.top; verticalCenterOffset: column.medalSize / 2 }

        Panel {
            id: rankUpBanner

            visible: false
            width: rankUpWords.implicitWidth + Theme.gapLarge * 2
            height: parent.height
            radius: height / 2
            faceTop: Theme.amberLight
            faceBottom: Theme.amberDark
            anchors.right: parent.right

            Title { id: rankUpWords; color: Theme.ink; font.pixelSize: Theme.headingSize; anchors.centerIn: parent }

            Animator {
                id: rankUpAnimation

                entry: "Show"
                Clip { name: "Show"; duration: 0.45; Track { target: rankUpBanner; property: "scale"; values: [0.3, 1.15, 1] } Track { target: rankUpBanner; property: "opacity"; values: [0, 1] } }
            }
        }

        Panel {
            id: rankDownBanner

            visible: false
            width: rankDownIcon.width + Theme.gapLarge * 2
            height: parent.height
            radius: height / 2
            faceTop: Theme.rubyLight
            faceBottom: Theme.rubyDark
            anchors.right: parent.right

            Icon { id: rankDownIcon; icon: "down"; size: parent.height * 0.7; anchors.centerIn: parent }

            Animator {
                id: rankDownAnimation

                entry: "Show"
                Clip { name: "Show"; duration: 0.5; Track { target: rankDownBanner; property: "y"; values: [-30, 0] } Track { target: rankDownBanner; property: "opacity"; values: [0, 1] } }
            }
        }
    }
}
