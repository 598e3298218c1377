import QtQuick
import Quorin.Engine
import Quorin.MatchView
import Quorin.Ui

IngameResourceManager {
    readonly property AbilityBadges badges: AbilityBadges {}

    ingameCardTemplate: Component { IngameCard {} }
    orbTemplate: Component { BoardOrb {} }
    opponentOrbTemplate: Component { BoardOrb { isRival: true } }
    tokenTemplate: Component { BoardToken {} }
    landTemplate: Component { BoardLand {} }
    locationTemplate: Component { BoardCell {} }
    quorinLocationTemplate: Component { BoardWell {} }
    abilityTemplates: badges.templates
    landBuildTemplates: [
        Component { LandBuild { landColor: "green" } },
        Component { LandBuild { landColor: "blue"; kind: "blue"; hue: Theme.lake; mote: "drop" } },
        Component { LandBuild { landColor: "red"; kind: "red"; hue: Theme.mountain; mote: "stone" } },
        Component { LandBuild { landColor: "yellow"; kind: "yellow"; hue: Theme.desert; mote: "spark" } }
    ]

    gameAudioClipMusic: "sounds/music/match"
    mulliganMusic: "sounds/music/mulligan"
    mulliganToIngameTransition: "sounds/music/mulliganToMatch"
    victoryTheme: "sounds/music/victory"
    defeatTheme: "sounds/music/defeat"
    endGameLoop: "sounds/music/endLoop"
}
