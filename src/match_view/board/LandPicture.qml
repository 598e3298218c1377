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

        SpriteTextureColorComponent {
            spriteRenderer: picture
            whiteColorTexture: `board/land_${land.kind}_white`
            blackColorTexture: `board/land_${land.kind}_black`
        }
    }
}
