import QtQuick
import Quorin.Engine
import Quorin.MatchView

// One land with its scenery, and the border of whoever controls it.
Surface {
    id: land

    property string kind: "human"

    sortingOrder: 10
    width: 224
    height: 184

    Sprite {
        id: picture

        anchors.fill: parent

        MaterialColorComponent {
            colorableRenderer: picture
            whiteColorMaterial: `board/land_${land.kind}_white`
            blackColorMaterial: `board/land_${land.kind}_black`
        }
    }
}
