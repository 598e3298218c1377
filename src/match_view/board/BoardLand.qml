import QtQuick
import Quorin.Engine
import Quorin.Match
import Quorin.MatchView

GameCard {
    id: land

    LandLayout { landBuildDock: dock }
    HighlightWorldComponent { gameEntity: land; highlightObject: mark; highlight3DRenderer: mark.fill; normalHighlightValue: 0.35 }
    CollisionComponent { Collider { shape: Collider.Hexagon; size: "2.087,1,1.807"; priority: 1 } }

    LandPicture { visible: dock.children.length === 0 }
    WorldNode { id: dock }
    CellMark { id: mark }
}
