import QtQuick
import Quorin.Engine
import Quorin.MatchView

TokenVisualLayout {
    id: frame

    property string kind: "creature"

    visible: false
    anchors.fill: parent
    tokenFlash: flash
    tokenGoldBorder: gilding

    Sprite {
        id: picture

        anchors.fill: parent

        SpriteTextureColorComponent { spriteRenderer: picture; whiteColorTexture: `board/${frame.kind}_white`; blackColorTexture: `board/${frame.kind}_black` }
    }
    Sprite { id: gilding; visible: false; anchors.fill: parent; name: "board/token_gilding" }
    Sprite { id: flash; visible: false; anchors.fill: parent; name: "board/token_flash"; detail: 0.5 }
}
