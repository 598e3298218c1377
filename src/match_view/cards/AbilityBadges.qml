import QtQuick
import Quorin.Engine
import Quorin.MatchView

// The template of every ability badge. They are made for a token of radius 0.65 that faces the viewer.
QtObject {
    component Icon: Surface {
        property alias picture: sprite.name

        facing: Surface.Upright

        Sprite { id: sprite; anchors.fill: parent }
    }

    readonly property list<Component> templates: [
        Component {
            AbilityLayout {
                visible: false
                abilityType: "TAUNT"
                abilityIcons: [shield]

                Icon { id: shield; picture: "cards/abilities/taunt"; width: 162; height: 180; localPosition: Qt.vector3d(0, -0.04, 0.04) }
            }
        },
        Component {
            AbilityLayout {
                visible: false
                abilityType: "FLYING"
                abilityIcons: [leftWing, rightWing]

                // Behind the numbers of the neighbouring tokens.
                sortingOrder: -1

                Icon { id: leftWing; picture: "cards/abilities/flying"; width: 78; height: 78; localPosition: Qt.vector3d(-0.74, 0.42, 0) }
                Icon {
                    id: rightWing

                    picture: "cards/abilities/flying"; width: 78; height: 78
                    localPosition: Qt.vector3d(0.74, 0.42, 0)
                    localScale: Qt.vector3d(-1, 1, 1)
                }
            }
        },
        Component {
            AbilityAquaticLayout {
                visible: false
                abilityType: "AQUATIC"
                abilityIcons: [wave]
                floatingAnchor: ripple

                Icon { id: wave; picture: "cards/abilities/aquatic"; width: 84; height: 34; localPosition: Qt.vector3d(0, -0.55, -0.004) }
                Icon { id: ripple; picture: "cards/abilities/ripple"; width: 190; height: 190; visible: false; localPosition: Qt.vector3d(0, -0.4, 0.08); localScale: Qt.vector3d(1, 0.55, 1) }
            }
        },
        Component {
            AbilityProtectorLayout {
                visible: false
                abilityType: "PROTECTOR"
                protectorObject: bubble
                protectorAnimator: animator
                animationDuration: 0.4

                Animator {
                    id: animator

                    Clip {
                        name: "ProtectorCreation"
                        duration: 0.4
                        Track { target: bubble; property: "opacity"; values: [0, 1] }
                        Track { target: bubble; property: "localScale"; values: [Qt.vector3d(0.4, 0.4, 1), Qt.vector3d(1, 1, 1)]; easing: Easing.OutBack }
                    }
                    Clip {
                        name: "ProtectorDestruction"
                        duration: 0.4
                        Track { target: bubble; property: "opacity"; values: [null, 0] }
                        Track { target: bubble; property: "localScale"; values: [null, Qt.vector3d(1.6, 1.6, 1)]; easing: Easing.OutQuad }
                    }
                }

                Icon { id: bubble; picture: "cards/abilities/protector"; width: 160; height: 160; visible: false; localPosition: Qt.vector3d(0, 0, -0.006) }
            }
        },
        Component { AbilityPip { ability: "DEATHTOUCH" } },
        Component { AbilityPip { ability: "RANGED_ATTACK" } },
        Component { AbilityPip { ability: "COMBAT" } },
        Component { AbilityPip { ability: "PRODUCTION" } },
        Component { AbilityPip { ability: "ACTIVATE" } },
        Component { AbilityPip { ability: "CHARGE" } },
        Component { AbilityPip { ability: "SUPER_CHARGE" } },
        Component { AbilityPip { ability: "AUTO_HARVEST" } },
        Component { AbilityPip { ability: "JUMP" } },
        Component { AbilityPip { ability: "FLOURISH" } },
        Component { AbilityPip { ability: "HASTE" } },
        Component { AbilityPip { ability: "CONQUEST" } },
        Component { AbilityPip { ability: "CONVOKE" } },
        Component { AbilityPip { ability: "GIFT" } },
        Component { AbilityPip { ability: "LAST_WORDS" } },
        Component { AbilityPip { ability: "QUORIN" } },
        Component { AbilityPip { ability: "SUMMONING_SICKNESS" } }
    ]
}
