import QtQuick
import Quorin.Data
import Quorin.Engine
import Quorin.Engine as Engine
import Quorin.Modes
import Quorin.Ui

// The middle of the Riridud screen: the guardian, the orbs of the run's lands, the box of treasure behind its
// gate with the key hole and the keys, and the place where offered cards are laid out.
PandoraBoxLayout {
    id: box

    property alias keyHole: hole
    property alias colorSelection: colours
    readonly property bool isDrafting: draftDock.visibleChildren.length > 0

    width: 880
    height: 880
    // A small screen has less room between the two columns.
    scale: Theme.isSmall ? 0.85 : 1
    transformOrigin: Item.Top
    gateTransform: gate
    treasureSpriteRenderer: treasure
    treasureSprites: ["riridud/treasure_1", "riridud/treasure_2", "riridud/treasure_3", "riridud/treasure_4",
        "riridud/treasure_5", "riridud/treasure_6", "riridud/treasure_7", "riridud/treasure_8", "riridud/treasure_9"]
    cardDraftDock: draftDock
    claimRewardParticlesAnimator: claimEffect
    victoryParticleAnimator: victoryAnimator
    boxAnimator: boxAnimator

    component Spark: Sprite { name: "ui/glow"; tint: Theme.goldLight; fillMode: Engine.Sprite.Stretch; width: 60; height: 60; opacity: 0 }
    component BanOrb: Sprite { width: 200; height: 200; opacity: 0; anchors.horizontalCenter: parent.horizontalCenter; y: 330 }

    Animator {
        id: boxAnimator

        entry: "ArenaHome"
        Clip {
            name: "ArenaHome"
            duration: 0.6
            Track { target: chest; property: "scale"; values: [0.85, 1.04, 1] }
            Track { target: halo; property: "opacity"; values: [0, 0.7, 0.45] }
        }
        Clip {
            name: "GateOpen"
            duration: 0.7
            Track { target: halo; property: "opacity"; values: [0.45, 1, 0.35] }
            Track { target: chest; property: "scale"; values: [1, 1.08, 1] }
        }
        Clip {
            name: "BanGreen"
            duration: 1
            Track { target: banGreen; property: "opacity"; values: [0, 1, 1, 0] }
            Track { target: banGreen; property: "scale"; values: [0.4, 1.1, 1, 1.8] }
            Track { target: cross; property: "opacity"; values: [0, 0, 1, 0] }
        }
        Clip {
            name: "BanBlue"
            duration: 1
            Track { target: banBlue; property: "opacity"; values: [0, 1, 1, 0] }
            Track { target: banBlue; property: "scale"; values: [0.4, 1.1, 1, 1.8] }
            Track { target: cross; property: "opacity"; values: [0, 0, 1, 0] }
        }
        Clip {
            name: "BanRed"
            duration: 1
            Track { target: banRed; property: "opacity"; values: [0, 1, 1, 0] }
            Track { target: banRed; property: "scale"; values: [0.4, 1.1, 1, 1.8] }
            Track { target: cross; property: "opacity"; values: [0, 0, 1, 0] }
        }
        Clip {
            name: "BanYellow"
            duration: 1
            Track { target: banYellow; property: "opacity"; values: [0, 1, 1, 0] }
            Track { target: banYellow; property: "scale"; values: [0.4, 1.1, 1, 1.8] }
            Track { target: cross; property: "opacity"; values: [0, 0, 1, 0] }
        }
    }

    PandoraGuardianAwaken {
        id: guardian

        guardianAnimator: guardianAnimator
        width: 340
        height: 310
        anchors.horizontalCenter: parent.horizontalCenter

        property real wake: 0

        Animator {
            id: guardianAnimator

            Clip {
                name: "GuardianWakeUp"
                duration: 1.4
                Track { target: guardian; property: "wake"; values: [0, 0.3, 1] }
            }
        }

        Sprite { id: guardianPicture; name: "riridud/guardian"; anchors.fill: parent; y: -14 * guardian.wake; opacity: 0.75 + 0.25 * guardian.wake }
        Sprite { name: "riridud/guardian_eyes"; width: 130; height: 52; opacity: guardian.wake; x: (parent.width - width) / 2; y: parent.height * 0.42 - 14 * guardian.wake }
    }

    ArenaColorSelectionLayout {
        id: colours

        objectName: "colourOrbs"
        dock1: orbPlace1
        dock2: orbPlace2
        dock3: orbPlace3
        dockableOrbBlue: orbBlue
        dockableOrbGreen: orbGreen
        dockableOrbRed: orbRed
        dockableOrbYellow: orbYellow
        visible: false
        width: parent.width
        y: 226

        component OrbPlace: Item { width: 110; height: 110; y: 0 }
        component Orb: Sprite {
            id: orb

            property real arrive: 0

            width: 110
            height: 110
            scale: 0.4 + 0.6 * arrive
            opacity: arrive
            onVisibleChanged: if (visible) { arrive = 0; arrival.restart() }

            NumberAnimation { id: arrival; target: orb; property: "arrive"; from: 0; to: 1; duration: 500; easing.type: Easing.OutBack }
        }

        OrbPlace { id: orbPlace1; x: colours.width / 2 - 250 }
        OrbPlace { id: orbPlace2; x: colours.width / 2 - 55 }
        OrbPlace { id: orbPlace3; x: colours.width / 2 + 140 }
        Orb { id: orbGreen; name: "riridud/orb_green" }
        Orb { id: orbBlue; name: "riridud/orb_blue" }
        Orb { id: orbRed; name: "riridud/orb_red" }
        Orb { id: orbYellow; name: "riridud/orb_yellow" }
    }

    Item {
        id: chestPlace

        width: 520
        height: 420
        y: 370
        anchors.horizontalCenter: parent.horizontalCenter
        opacity: box.isDrafting ? 0.2 : 1

        Behavior on opacity { NumberAnimation { duration: 300 } }

        Glow { id: halo; tint: "#b48cff"; opacity: 0.45; width: parent.width * 1.5; height: parent.height * 1.4; anchors.centerIn: parent }
        Sprite { id: chest; objectName: "riridudBox"; name: "riridud/box"; anchors.fill: parent }
        Sprite { id: treasure; objectName: "riridudTreasure"; visible: false; width: 360; height: 258; y: -120; anchors.horizontalCenter: parent.horizontalCenter }

        Item {
            id: victoryEffect

            visible: false
            anchors.fill: parent

            property real burst: 0

            Animator {
                id: victoryAnimator

                entry: "Burst"
                Clip { name: "Burst"; duration: 1.2; Track { target: victoryEffect; property: "burst"; values: [0, 1] } }
            }

            Glow { tint: Theme.goldLight; width: 520 * (0.5 + victoryEffect.burst); height: width; opacity: 1 - victoryEffect.burst; anchors.centerIn: parent }
            Repeater {
                model: 10
                Spark {
                    required property int index
                    x: victoryEffect.width / 2 - 30 + Math.cos(index * 0.628) * 260 * victoryEffect.burst
                    y: victoryEffect.height / 2 - 30 + Math.sin(index * 0.628) * 200 * victoryEffect.burst
                    opacity: 1 - victoryEffect.burst
                }
            }
        }

        Item {
            id: claimEffect

            visible: false
            anchors.fill: parent

            property real rise: 0

            Animator {
                entry: "Rise"
                Clip { name: "Rise"; duration: 2; Track { target: claimEffect; property: "rise"; values: [0, 1] } }
            }

            Glow { tint: "#ffd777"; width: 700; height: 700 * claimEffect.rise; opacity: 0.8 * (1 - claimEffect.rise * 0.6); anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.verticalCenter } }
            Repeater {
                model: 8
                Spark {
                    required property int index
                    tint: index % 2 ? Theme.goldLight : "#d8b8ff"
                    x: claimEffect.width / 2 - 30 + (index - 3.5) * 46
                    y: claimEffect.height * 0.4 - 420 * claimEffect.rise * (0.6 + (index % 3) * 0.2)
                    opacity: 1 - claimEffect.rise
                }
            }
        }
    }

    Item {
        id: gate

        objectName: "riridudGate"
        width: 500
        height: 500
        y: 330
        anchors.horizontalCenter: parent.horizontalCenter

        Sprite { name: "riridud/gate"; anchors.fill: parent }

        KeyHoleController {
            id: hole

            objectName: "riridudKeyHole"
            keys: [
                KeyControllerTransform { keyController: pandoraKey; dockTransform: keySlot },
                KeyControllerTransform { keyController: practiceKey; dockTransform: keySlot }
            ]
            width: 150
            height: 150
            x: (parent.width - width) / 2
            y: parent.height * 0.535 - height / 2

            Sprite { name: "riridud/keyhole"; anchors.fill: parent; opacity: pandoraKey.isDockedInKeyHole || practiceKey.isDockedInKeyHole ? 1 : 0.6 }
            Item { id: keySlot; anchors.fill: parent }
        }

        Item {
            id: leftPlace

            width: pandoraKey.width
            height: pandoraKey.height
            x: -width * 0.6
            y: parent.height / 2 - height / 2

            RiridudKey { id: pandoraKey; objectName: "riridudKey"; keyCommand: Enums.KeyCommandType.startRun; picture: "riridud/key" }
        }

        Item {
            width: practiceKey.width
            height: practiceKey.height
            x: parent.width - width * 0.4
            y: parent.height / 2 - height / 2

            RiridudKey { id: practiceKey; objectName: "practiceKey"; keyCommand: Enums.KeyCommandType.startPhantomRun; picture: "riridud/practice_key" }
        }
    }

    BanOrb { id: banGreen; name: "riridud/orb_green" }
    BanOrb { id: banBlue; name: "riridud/orb_blue" }
    BanOrb { id: banRed; name: "riridud/orb_red" }
    BanOrb { id: banYellow; name: "riridud/orb_yellow" }
    Sprite { id: cross; name: "riridud/ban"; width: 200; height: 200; opacity: 0; y: 330; anchors.horizontalCenter: parent.horizontalCenter }

    Item {
        id: draftDock

        objectName: "draftDock"
        z: 5
        x: parent.width / 2
        y: 600
    }
}
