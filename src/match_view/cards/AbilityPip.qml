import QtQuick
import Quorin.Engine
import Quorin.MatchView

// A small round badge on the upper rim of a token.
AbilityLayout {
    id: badge

    required property string ability

    visible: false
    abilityType: ability
    abilityIcons: [icon]
    places: [90, 128, 52, 166, 14, 270].map(degrees => {
        const angle = degrees * Math.PI / 180;
        return Qt.vector3d(0.66 * Math.cos(angle), 0.66 * Math.sin(angle), -0.06);
    })

    Surface {
        id: icon

        width: 42
        height: 42

        Sprite { anchors.fill: parent; name: "cards/abilities/" + badge.ability.toLowerCase() }
    }
}
