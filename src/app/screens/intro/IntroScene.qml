import QtQuick
import Quorin.App
import Quorin.Engine
import Quorin.Ui

// It lies behind the sign-in screen, and covers all screens while the long intro plays.
IntroSceneLayout {
    id: root

    z: borders.visible ? 50 : -1
    introOpeningLayout: opening
    simplifiedIntroOpening: still

    IntroVista { id: still; visible: false }

    IntroOpeningLayout {
        id: opening

        // Seconds into the long intro; everything in it is a function of this.
        property real time: 0

        function ramp(start, end) {
            const part = Math.max(0, Math.min(1, (time - start) / (end - start)))
            return part * part * (3 - 2 * part)
        }

        introOpeningAnimator: animator
        introOpeningUiAnimator: whiteAnimator
        blackBorderUIAnimator: borderAnimator
        visible: false
        anchors.fill: parent

        Animator {
            id: animator

            Clip {
                name: "StartGame"
                duration: opening.longAnimationDuration
                Track { target: opening; property: "time"; values: [0, opening.longAnimationDuration]; easing: Easing.Linear }
                Cue { name: "PlaySmallWind"; time: 0.3 }
                Cue { name: "PlayShine01"; time: 5.5 }
                Cue { name: "PlayShine02"; time: 10 }
                Cue { name: "PlayShine03"; time: 14.5 }
                Cue { name: "PlayWaterRipple"; time: 19 }
                Cue { name: "PlayCometFarAway"; time: 23 }
                Cue { name: "PlayOrbSound"; time: 26 }
                Cue { name: "PlayBigWind"; time: 30 }
            }

            onOnCue: name => sounds[name]()
        }

        IntroVista {
            id: vista

            isAnimated: true
            sights.opacity: 1 - opening.ramp(0, 1.5)
            dim: 0.6 * (opening.ramp(0, 1.5) - opening.ramp(3, 17))
            scale: 1 + 0.12 * opening.ramp(0, 20) + 0.3 * opening.ramp(28, 37)

            Archipelago {
                scenery: vista
                growth: Math.max(0, opening.time - 5.5) / 2.2
                x: 960
                y: 520
                scale: 0.8
            }

            SeaSerpent { scenery: vista; risen: opening.ramp(19, 22); x: 410; y: 790; scale: 0.6 }

            Repeater {
                model: ["own", "rival"]

                Sprite {
                    required property string modelData
                    required property int index
                    readonly property real angle: (index + 1 + opening.ramp(26, 35) * 4) * Math.PI
                    readonly property real reach: 1200 - 680 * opening.ramp(23, 26) - 500 * opening.ramp(30, 35)

                    name: "scenery/orb_" + modelData
                    visible: opening.time > 23
                    x: 960 - width / 2 + Math.cos(angle) * reach
                    y: 400 - height / 2 + Math.sin(angle) * reach * 0.3
                    width: 260
                    height: 260
                }
            }

            Glow {
                tint: "white"
                x: 460
                y: -100
                width: 1000
                height: 1000
                opacity: opening.ramp(32, 35)
            }
        }

        PlaySoundsAnimationTrasition {
            id: sounds

            orbSound: orb
            shine01: shineLow
            shine02: shineMid
            shine03: shineHigh
            waterRipple: ripple
            smallWind: breeze
            bigWind: gale
            cometFarAway: comet
        }
        AudioSource { id: orb; clip: "sounds/intro/orb" }
        AudioSource { id: shineLow; clip: "sounds/ui/shine" }
        AudioSource { id: shineMid; clip: "sounds/ui/shine"; pitch: 1.12 }
        AudioSource { id: shineHigh; clip: "sounds/ui/shine"; pitch: 1.26 }
        AudioSource { id: ripple; clip: "sounds/intro/waterRipple" }
        AudioSource { id: breeze; clip: "sounds/intro/smallWind" }
        AudioSource { id: gale; clip: "sounds/intro/bigWind" }
        AudioSource { id: comet; clip: "sounds/intro/comet" }

        Rectangle {
            id: white

            color: "white"
            anchors.fill: parent

            Animator {
                id: whiteAnimator

                entry: "Fade"
                Clip { name: "Fade"; duration: 1.2; Track { target: white; property: "opacity"; values: [0, 1] } }
            }
        }

        Veil {
            id: borders

            property real depth: 0

            color: "transparent"

            Animator {
                id: borderAnimator

                entry: "In"
                Clip { name: "In"; duration: 1.2; Track { target: borders; property: "depth"; values: [0, 140] } }
                Clip { flag: "BlackBorderOut"; duration: 0.8; Track { target: borders; property: "depth"; values: [null, 0] } }
            }

            Rectangle { color: "black"; width: parent.width; height: borders.depth }

            Rectangle {
                color: "black"
                width: parent.width
                height: borders.depth
                anchors.bottom: parent.bottom

                Repeater {
                    model: [["INTRO_SEA", 1.5, 6], ["INTRO_LANDS", 7, 16], ["INTRO_WELLS", 17, 23], ["INTRO_RIVALS", 24, 29.5],
                            ["INTRO_YOU", 30.5, 35]]

                    Title {
                        required property var modelData

                        key: modelData[0]
                        font.pixelSize: Theme.headingSize * 1.15
                        opacity: opening.ramp(modelData[1], modelData[1] + 0.8) - opening.ramp(modelData[2] - 0.8, modelData[2])
                        visible: opacity > 0
                        anchors.centerIn: parent
                    }
                }
            }
        }
    }
}
