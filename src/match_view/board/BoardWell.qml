import QtQuick
import Quorin.Engine
import Quorin.Match
import Quorin.MatchView
import Quorin.Ui

QuorinLocation {
    id: well

    QuorinLocationLayout { quorinTransform: crystals; quorinWellDock: dock }
    HighlightWorldComponent { gameEntity: well; disableCollider: false; highlightObject: mark; highlight3DRenderer: mark.fill; normalHighlightValue: 0.35 }
    SpriteColorComponent { spriteRenderer: band; whiteColor: Theme.gold; blackColor: Theme.rivalLight }
    ParticleColorComponent { colorableParticleSystem: glints; whiteColor: Theme.goldLight; blackColor: Theme.rivalLight }
    CollisionComponent { Collider { shape: Collider.Hexagon; size: "2.087,1,1.807" } }

    Surface { width: 224; height: 140; Sprite { anchors.fill: parent; name: "board/cell" } }
    Surface {
        sortingOrder: 10
        width: 224
        height: 184

        Sprite { visible: dock.children.length === 0; anchors.fill: parent; name: "board/well" }
        Item { id: dock; anchors.fill: parent }
        // The owner's band stays over a picked well.
        Sprite { id: band; anchors.fill: parent; name: "board/well_band" }
    }
    CellMark { id: mark }

    WorldNode {
        id: crystals

        localPosition: "0,-0.1,0"

        Surface { sortingOrder: 30; width: 176; height: 176; pivot: "0.5,0.75"; Sprite { anchors.fill: parent; name: "board/crystals" } }
        FxMotes { id: glints; sortingOrder: 30; loops: true; count: 3; diameter: 34; startDistance: 45; endDistance: 45; rise: 60; seconds: 2.4; stagger: 2.4; isStill: !Quality.isBackgroundAnimated; ParticleSystemQualityController {} }
    }
}
