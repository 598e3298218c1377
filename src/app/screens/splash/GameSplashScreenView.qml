import QtQuick
import Quorin.App
import Quorin.Engine
import Quorin.Modes
import Quorin.Ui

// Two doors, one for each player, that part when the match starts.
GameSplashScreenLayout {
    id: splash

    // 0 while the doors are shut, 1 once they are off screen.
    property real opening: 0
    property real arrival: 1

    backPanelAnimator: backAnimator
    frontPanelAnimator: versus.animator
    puzzleAnimator: puzzle.animator
    playerAccountLayout: own.badge
    opponentAccountLayout: rival.badge
    playerMedalDock: own.medalDock
    opponentMedalDock: rival.medalDock
    playerMedalLayout: own.medal
    opponentMedalLayout: rival.medal
    loadingTransform: spinner
    loadingHint: hint
    visible: false
    anchors.fill: parent

    Veil {
        color: "transparent"

        Animator {
            id: backAnimator

            entry: "Shut"

            Clip {
                name: "Shut"
                duration: 0.35
                Track { target: splash; property: "opening"; values: [0, 0] }
                Track { target: splash; property: "arrival"; values: [0, 1]; easing: Easing.OutQuad }
            }

            Clip {
                name: "Open"
                duration: splash.displayTime
                Track { target: splash; property: "arrival"; values: [1, 1] }
                Track { target: splash; property: "opening"; values: [0, 0, 1]; times: [0, splash.displayTime * 0.7, splash.displayTime] }
            }
        }

        SplashDoor { id: own; hue: Theme.lake; deep: Theme.seaLight; side: -1; away: Math.max(splash.opening, 1 - splash.arrival) }
        SplashDoor { id: rival; hue: Theme.rivalLight; deep: Theme.rivalDark; side: 1; away: own.away }
    }

    Item {
        opacity: Math.min(splash.arrival, 1 - splash.opening * 3)
        anchors.fill: parent

        Medallion {
            id: spinner

            size: 170
            hue: Theme.slateDark
            anchors { centerIn: parent; verticalCenterOffset: -70 }

            Sprite {
                name: "topbar/search"
                anchors { fill: parent; margins: 24 }

                RotationAnimation on rotation { from: 0; to: 360; duration: 5000; loops: Animation.Infinite; running: spinner.visible }
            }
        }

        SplashFront { id: versus; emblem: "splash/versus"; key: "SPLASH_VERSUS" }
        SplashFront { id: puzzle; emblem: "splash/puzzle"; key: "SPLASH_PUZZLE" }

        Panel {
            visible: hint.text !== ""
            width: Theme.isSmall ? 1500 : 1200
            height: hint.implicitHeight + Theme.gapLarge * 1.5
            anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: 56 }

            Label {
                id: hint

                width: parent.width - Theme.gapLarge * 2
                wrapMode: Text.Wrap
                horizontalAlignment: Text.AlignHCenter
                anchors.centerIn: parent
            }
        }
    }
}
