import QtQuick
import Quorin.Engine
import Quorin.Engine as Engine
import Quorin.Match
import Quorin.MatchView
import Quorin.Ui
import Quorin.Collection

GameEntity {
    id: token

    onOnMouseEnterCallbacks: layout.PlaySoundFx("sounds/ui/hover")

    TokenLayout {
        id: layout

        tokenAnchor: anchor
        tokenGroundShadow: shadow
        illustrationRenderer: face
        powerLifeLayout: numbers
        abilityDock: badges
        creatureToken: creature
        legendaryCreatureToken: legendaryCreature
        structureToken: structure
        legendaryStructureToken: legendaryStructure
    }
    FontColorComponent { tokenLayout: layout; defaultWhitePowerColor: "white"; defaultBlackPowerColor: "white" }
    HighlightWorldComponent { gameEntity: token; disableCollider: false; highlightObject: mark; highlight3DRenderer: mark.fill; normalHighlightValue: 0.4 }
    InfoHighlightTriggerComponent {}
    TokenZoomComponent {}

    Surface {
        id: shadow

        visible: false
        facing: Surface.Ground
        sortingOrder: 20
        width: 190
        height: 170

        Sprite { anchors.fill: parent; name: "fx/glow"; tint: Theme.seaDark; fillMode: Engine.Sprite.Stretch; detail: 0.5 }
    }

    WorldNode {
        id: anchor

        // Turned like the camera, so that z only says what is in front.
        WorldNode {
            localPosition: "0,0.45,0"
            localEulerAngles: "45,0,0"

            CollisionComponent { Collider { shape: Collider.Ball; size: "1.3,1.3,1.3"; priority: 2 } }
            PieceMark { id: mark; localPosition: "0,0,0.1" }
            Surface {
                sortingOrder: 30
                width: 180
                height: 180

                Sprite { id: face; anchors.centerIn: parent; width: 108; height: 108 }
                TokenFrame { id: creature }
                TokenFrame { id: legendaryCreature; kind: "creature_legendary" }
                TokenFrame { id: structure; kind: "structure" }
                TokenFrame { id: legendaryStructure; kind: "structure_legendary" }
            }
            WorldNode { id: badges; sortingOrder: 30 }
            Surface {
                localPosition: "0,0,-0.2"
                sortingOrder: 31

                PowerLifeLayout {
                    id: numbers

                    cardPower: power
                    cardPowerText: power.label
                    cardLife: life
                    cardLifeText: life.label
                    increasedPowerColor: Theme.success
                    decreasedPowerColor: Theme.amberLight

                    // Larger on a small screen, to be read at a phone's size.
                    StatGem { id: power; gem: "power"; x: -20 - width; y: 14; width: Theme.isSmall ? 76 : 60 }
                    StatGem { id: life; gem: "life"; x: 20; y: 14; width: power.width }
                }
            }
        }
    }
}
