import QtQuick
import Quorin.Engine
import Quorin.Match
import Quorin.MatchView

Location {
    id: cell

    LocationLayout {}
    HighlightWorldComponent { gameEntity: cell; disableCollider: false; highlightObject: mark; highlight3DRenderer: mark.fill; normalHighlightValue: 0.35 }
    InfoHighlightComponent {
        highlightObject: reach
        renderer: reachPicture
        infoMoveHighlightMaterial: "board/reach_move"
        infoAttackHighlightMaterial: "board/reach_attack"
    }
    CollisionComponent { Collider { shape: Collider.Hexagon; size: "2.087,1,1.807" } }

    Surface { width: 224; height: 140; Sprite { anchors.fill: parent; name: "board/cell" } }
    CellMark { id: mark }
    Surface { id: reach; visible: false; sortingOrder: 21; width: 224; height: 140; Sprite { id: reachPicture; anchors.fill: parent; name: "board/reach_move" } }
}
