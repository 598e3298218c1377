import QtQuick
import Quorin.Engine
import Quorin.Engine as Engine
import Quorin.MatchView
import Quorin.Ui

// Every effect of a match. Their `duration`s set its pace.
FxManager {
    gameNamedFxTemplates: [
        Component {
            NamedFx {
                fxName: "TargetLocation"; duration: 0.5; timeBeforeStop: 0.9

                FxRing { picture: "fx/target"; tint: Theme.choice; diameter: 170; startScale: 1.5; spin: 90; seconds: 0.9; hold: 0.7 }
            }
        },
        Component {
            NamedFx {
                fxName: "Blast"; duration: 0.45; timeBeforeStop: 1; shakeIntensity: 0.15; shakeDuration: 0.3

                AudioSource { clip: "sounds/fx/heavyHit"; playsOnEnable: true }
                FxFlash { picture: "fx/blast"; tint: Theme.amberLight; diameter: 380 }
                FxRing { tint: Theme.mountain; diameter: 460 }
                FxSparks { tint: Theme.amberLight; endDistance: 220 }
            }
        },
        Component {
            NamedFx {
                fxName: "Blessing"; duration: 0.5; timeBeforeStop: 1.1

                AudioSource { clip: "sounds/match/heal"; playsOnEnable: true }
                FxBeam { tint: Theme.goldLight; seconds: 0.9 }
                FxMotes { tint: Theme.goldLight }
            }
        },
        Component {
            NamedFx {
                fxName: "Quake"; duration: 0.8; timeBeforeStop: 1.2; shakeIntensity: 0.25; shakeDuration: 0.9

                AudioSource { clip: "sounds/fx/crumble"; playsOnEnable: true }
                FxRing { tint: Theme.parchment; diameter: 1300; seconds: 1.1 }
                FxDust { count: 16; endDistance: 520; diameter: 170; seconds: 1.1 }
            }
        }
    ]

    sourceToTargetFxTemplate: Component {
        SourceToTargetFx {
            duration: 0.06; minDuration: 0.3; maxDuration: 0.55; durationOffset: 0.03
            particleFx: spark
            hitFx: arrival

            AudioSource { clip: "sounds/ui/whoosh"; playsOnEnable: true }
            WorldNode {
                id: spark

                FxComet { localPosition: "0,0.45,0"; hue: Theme.choice; hasHead: !arrival.visible }
                FxFlash { id: arrival; visible: false; sortingOrder: 171; picture: "fx/blast"; tint: Theme.choice; seconds: 0.28 }
            }
        }
    }
    normalAttackFxTemplate: Component { NormalAttack {} }
    rangedAttackFxTemplate: Component { RangedAttack {} }
    transformFx: Component {
        TransformFx {
            duration: 0.4; endTurnDuration: 0.6
            transformSound: "sounds/match/spell"

            FxFlash { diameter: 320 }
            FxDust { sortingOrder: 50; localPosition: "0,0.45,0"; tint: Theme.rivalLight; startDistance: 20; diameter: 130; seconds: 0.8 }
            FxSparks {}
        }
    }
    gainControlFx: Component {
        GainControlFx {
            duration: 0.6; endTurnDuration: 0.9
            gainControlSound: "sounds/fx/teleport"

            FxRunes { tint: Theme.rivalLight }
            FxFlash { picture: "fx/swirl"; tint: Theme.rivalLight; diameter: 190; spin: 500; seconds: 0.8; hold: 0.7 }
            FxFlash { delay: 0.52 }
        }
    }

    creatureDestroyFxTemplate: Component { TokenBreak {} }
    structureDestroyFxTemplate: Component { TokenBreak { isStone: true } }
    landDestroyFxTemplate: Component {
        TokenDestroyFx {
            endTurnDuration: 1.2

            AudioSource { clip: "sounds/fx/crumble"; playsOnEnable: true }
            FxDust { count: 16; stagger: 1; startDistance: 20; endDistance: 90; diameter: 130; rise: 40 }
            FxDebris { picture: "fx/stone"; tint: Theme.parchmentDark; count: 16; stagger: 1 }
            FxRing { tint: Theme.choice; delay: 1.05 }
        }
    }
    bounceFxTemplate: Component {
        TokenDestroyFx {
            endTurnDuration: 1.2

            AudioSource { clip: "sounds/fx/teleport"; playsOnEnable: true }
            FxFlash { picture: "fx/swirl"; tint: Theme.choice; diameter: 190; spin: 800; seconds: 1.2; hold: 0.85 }
            FxMotes { tint: Theme.choice; stagger: 0.8; rise: 200 }
            FxBeam { tint: Theme.choice; delay: 0.9 }
            FxFlash { delay: 1.02 }
        }
    }
    orbDestoyFxTemplate: Component { OrbBreak {} }

    createQuorinFxTemplate: Component {
        CreateQuorinFx {
            duration: 0.12; endTurnDuration: 0.3
            quorinCreationAudioClips: ["sounds/fx/chimeLow", "sounds/fx/chimeHigh"]

            FxRing { tint: Theme.choice; diameter: 230 }
            FxMotes { tint: Theme.choice; startDistance: 40; endDistance: 50; count: 7 }
        }
    }
    harvestQuorinFxTemplate: Component {
        HarvestQuorinFx {
            duration: 0.5; endTurnDuration: 0.7
            quorinCreationAudioClips: ["sounds/match/harvest"]
            fxParticles: carried

            FxFlash { tint: Theme.choice; delay: 0.1 }
            WorldNode {
                id: carried

                FxComet { localPosition: "0,0.45,0"; hue: Theme.lake; hasHead: false }
                FxFlash { picture: "board/crystals"; sortingOrder: 171; diameter: 130; startScale: 1; seconds: 0.5; hold: 0.8 }
                FxSparks { tint: Theme.choice; delay: 0.4; count: 8; endDistance: 110 }
            }
        }
    }
    destroyQuorinFxTemplate: Component {
        DestroyQuorinFx {
            duration: 0.6

            AudioSource { clip: "sounds/fx/shatter"; volume: 0.5; playsOnEnable: true }
            FxDebris { tint: Theme.lake; seconds: 0.6 }
        }
    }
    createLandFxTemplate: Component {
        CreateLandFx {
            duration: 0.45; endTurnDuration: 0.5
            originPosition: "0,-0.9,0"
            quorinGainAudioClips: ["sounds/match/land"]

            FxRing { sortingOrder: 5; localPosition: "0,-0.25,0"; tint: Theme.choice; diameter: 480; seconds: 0.9 }
            FxDebris { localPosition: "0,0,0"; picture: "fx/drop"; tint: Theme.choice; diameter: 26; count: 14; startDistance: 90; endDistance: 170; spin: 0; delay: 0.08 }
        }
    }
    quorinGainFxTemplate: Component {
        QuorinGainFx {
            duration: 0.5
            quorinGainAudioClips: ["sounds/fx/chimeHigh"]

            FxFlash { tint: Theme.choice; diameter: 300; seconds: 0.5 }
            FxMotes { tint: Theme.choice; count: 6; startDistance: 20; endDistance: 70 }
        }
    }
    gainQuorinFxTemplate: Component {
        LifeSpanFx {
            duration: 0.12; lifespan: 0.8

            FxFlash { picture: "cards/gems/quorin"; sortingOrder: 60; diameter: 54; rise: 150; seconds: 0.8; hold: 0.6 }
            FxFlash { tint: Theme.choice; diameter: 130; rise: 150; seconds: 0.8 }
        }
    }

    cardCostIncreaseFxTemplate: Component { CardChange { hue: Theme.danger; sound: "sounds/match/debuff" } }
    cardCostDecreaseFxTemplate: Component { CardChange { hue: Theme.choice } }
    cardPowerIncreaseFxTemplate: Component { CardChange { hue: Theme.amberLight; place: "-0.7,0,0" } }
    cardLifeIncreaseFxTemplate: Component { CardChange { place: "0.7,0,0" } }
    lifeIncreaseFxTemplate: Component { LifeGain {} }
    lifeDecreaseFxTemplate: Component { LifeLoss {} }
    orbLifeIncreaseFxTemplate: Component { LifeGain { FxRunes { tint: Theme.success } } }
    orbLifeDecreaseFxTemplate: Component { LifeLoss { isOrb: true; duration: 0.35; FxRing { tint: Theme.danger } } }
    powerIncreaseFxTemplate: Component { PowerGain {} }
    powerDecreaseFxTemplate: Component {
        PowerDecreaseFx {
            duration: 0.35
            powerDecreaseSound: "sounds/match/debuff"
            quantityText: number.label

            FxNumber { id: number; color: Theme.rivalLight; aside: -40 }
            FxMotes { localPosition: "0,1.2,0"; picture: "fx/down"; tint: Theme.rivalLight; diameter: 40; count: 6; rise: -90 }
        }
    }

    tokenFallFxTemplate: Component { TokenFall {} }
    tokenFallOpponentFxTemplate: Component { TokenFall { isRival: true } }
    summonFxTemplate: Component { TokenSummon {} }
    orbFallFxTemplate: Component { OrbArrival {} }
    tokenMoveFxTemplate: Component { TokenMove {} }
    tokenMoveJumpFxTemplate: Component { TokenMove { duration: 0.2; jumpHeight: 1.4; jumpScale: 1.2; FxRing { delay: 0.42 } } }
    tokenMoveChargeFxTemplate: Component {
        TokenMove {
            duration: 0.5; endTurnDuration: 0.6
            tokenBorder: streak

            FxComet { id: streak; localPosition: "0,0.45,0"; sortingOrder: 25; hasHead: false; hue: Theme.amberLight; diameter: 170 }
        }
    }
    tokenMoveFlyingFxTemplate: Component {
        TokenMove {
            jumpHeight: 0.5
            visitAudioClipMusic: "sounds/ui/whoosh"

            FxComet { localPosition: "0,0.7,0"; sortingOrder: 25; hasHead: false; picture: "fx/puff"; spacing: 0.3; seconds: 0.6 }
        }
    }
    tokenMoveAquaticFxTemplate: Component {
        TokenMove { dust: Theme.choice; jumpHeight: 0.1; visitAudioClipMusic: "sounds/fx/splash"; FxRing { tint: Theme.choice; delay: 0.4 } }
    }
    tokenMoveTeleportFxTemplate: Component { TokenTeleport {} }

    soundFxTemplate: Component { SoundFx {} }
    drawFxTemplate: Component { SoundFx { sound: "sounds/card/flip" } }
    hintFxTemplate: Component { SoundFx { sound: "sounds/ui/bubble" } }
    promptFxTemplate: Component { SoundFx { sound: "sounds/ui/open" } }
    noActionsLeftFxTemplate: Component { SoundFx { sound: "sounds/ui/notify" } }
    victoryFxTemplate: Component { SoundFx { sound: "sounds/music/victory" } }
    defeatFxTemplate: Component { SoundFx { sound: "sounds/music/defeat" } }

    zoneMoveDeckHandFxTemplate: Component { CardDraw {} }
    // A judge also sees where the watched hand takes the card: a glint that rises to the middle of the row.
    zoneMoveDeckHandObservedFxTemplate: Component {
        CardDraw {
            isRival: true
            isSeen: true

            // It rises within the draw, which ends with it.
            ZoneMoveDeckHandObservedFx {
                duration: 0.3
                cardHandInsertionDuration: 0.25
                localScale: "0.4,0.4,0.4"

                Surface {
                    facing: Surface.Upright
                    sortingOrder: 70
                    width: 140
                    height: 204

                    Sprite { anchors.fill: parent; name: "fx/sheen"; tint: Theme.goldLight; fillMode: Engine.Sprite.Stretch; detail: 0.5 }
                }
            }
        }
    }
    zoneMoveDeckHandOpponentFxTemplate: Component { CardDraw { isRival: true } }
    zoneMoveDeckGraveyardFxTemplate: Component { CardBurn {} }
    zoneMoveDeckGraveyardOpponentFxTemplate: Component { CardBurn { isRival: true } }
    zoneMoveDeckMulliganFxTemplate: Component {
        ZoneMoveDeckMulliganFx {
            duration: 0.25; timeToReleaseCard: 0.05; localEulerAngles: "45,0,0"; sortingOrder: 60
            moveSound: "sounds/card/draw"
            cardDock: dealt

            FxCardDock { id: dealt; flips: true }
        }
    }
    zoneMoveDeckMulliganOpponentFxTemplate: Component { ZoneMoveDeckMulliganOpponentFx { duration: 0.03; moveSound: "sounds/ui/tick" } }
    zoneMoveDeckArtifactsFxTemplate: Component {
        ZoneMoveDeckArtifactsFx {
            duration: 1.8; cardZoomedDuration: 1.4; localEulerAngles: "45,0,0"
            moveSound: "sounds/ui/reward"
            origin: found

            WorldNode { id: found; localPosition: "0,0,-12"; localEulerAngles: "0,170,0" }
        }
    }
    zoneMoveHandDeckFxTemplate: Component { ZoneMoveHandDeckFx { duration: 0.5; cardExitTime: 0.4; moveSound: "sounds/card/shuffle" } }
    zoneMoveHandDeckOpponentFxTemplate: Component {
        ZoneMoveHandDeckOpponentFx {
            duration: 0.4; cardExitTime: 0.4; localPosition: "-9.5,7,-3.6"; localEulerAngles: "225,0,0"; localScale: "0.45,0.45,0.45"
            moveSound: "sounds/card/shuffle"
        }
    }
    zoneMoveHandPlayFxTemplate: Component { ZoneMoveHandPlayFx { duration: 0.05; moveSound: "sounds/card/play" } }
    zoneMoveHandPlayOpponentFxTemplate: Component {
        ZoneMoveHandPlayOpponentFx {
            duration: 0.8; cardHandToZoomTransitionDuration: 0.7; cardZoomedDuration: 0.9; sortingOrder: 60
            moveSound: "sounds/card/play"
            cardDock: played

            FxCardDock { id: played; flips: true }
        }
    }
    zoneMoveHandGraveyardFxTemplate: Component { ZoneMoveHandGraveyardFx { duration: 0.1; moveSound: "sounds/card/play" } }
    zoneMoveHandGraveyardOpponentFxTemplate: Component {
        ZoneMoveHandGraveyardOpponentFx {
            duration: 1; cardExitTime: 0.4; cardZoomedDuration: 1.2; localEulerAngles: "45,0,0"
            moveSound: "sounds/card/play"
            origin: held

            WorldNode { id: held; localPosition: "0,5.4,-11"; localEulerAngles: "0,170,0" }
        }
    }
    zoneMovePlayHandFxTemplate: Component { ZoneMovePlayHandFx { duration: 0.4; moveSound: "sounds/card/flip" } }
    zoneMovePlayHandOpponentFxTemplate: Component { ZoneMovePlayHandOpponentFx { duration: 0.4; moveSound: "sounds/card/flip" } }
    zoneMoveMulliganDeckFxTemplate: Component {
        ZoneMoveMulliganDeckFx {
            duration: 0.25; originToDestionationDuration: 0.5; localEulerAngles: "45,0,0"
            moveSound: "sounds/card/discard"
            destination: away

            WorldNode { id: away; localPosition: "-14,-4.2,-10"; localEulerAngles: "0,170,0" }
        }
    }
    zoneMoveMulliganDeckOpponentFxTemplate: Component { ZoneMoveMulliganDeckOpponentFx { duration: 0.03; moveSound: "sounds/ui/tick" } }
    zoneMoveMulliganHandFxTemplate: Component { ZoneMoveMulliganHandFx { duration: 0.1; moveSound: "sounds/card/flip" } }
    zoneMoveMulliganHandOpponentFxTemplate: Component {
        ZoneMoveMulliganHandOpponentFx {
            duration: 0.08; localEulerAngles: "45,0,0"
            moveSound: "sounds/card/flip"
            origin: above

            WorldNode { id: above; localPosition: "0,8,-11"; localEulerAngles: "180,0,0" }
        }
    }
    zoneMoveAddToHandFxTemplate: Component { CardConjure {} }
    zoneMoveAddToHandOpponentFxTemplate: Component { CardConjure { isRival: true } }
}
