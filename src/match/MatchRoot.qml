import QtQuick
import Quorin.Data
import Quorin.Engine
import Quorin.Match
import Quorin.MatchView
import Quorin.Modes
import Quorin.Ui

QuorinGame {
    id: game

    property real pixelsPerUnit: 83
    property vector3d viewPosition
    readonly property real halfWidth: width / 2 / pixelsPerUnit
    readonly property real halfHeight: height / 2 / pixelsPerUnit
    // The hand at the far edge stands beside the opponent's orb, low enough to be seen as cards.
    readonly property real farHandX: Theme.isSmall ? 4.2 : 3.2
    readonly property real farHandY: halfHeight - 0.55

    // A small screen's panels reach further down: the cards to choose from stand lower, with their banner.
    readonly property real mulliganDrop: Theme.isSmall ? 40 : 0
    readonly property real mulliganBannerHeight: Theme.isSmall ? 80 : 104
    readonly property real mulliganBannerOffset: Theme.isSmall ? -268 : -350
    // More than three cards narrow so that the outer ones stay clear of the action wheel or column on the right.
    readonly property real mulliganWidth: Math.min(halfWidth * 2, Theme.isSmall ? 16 : 14.4)

    readonly property real zoomY: 0.6 - 85 / pixelsPerUnit
    // A pointed token's card is read at arm's length on a small screen: larger, and higher, clear of the emote button.
    readonly property real tokenZoomScale: Theme.isSmall ? 1.4 : 1.2
    readonly property real tokenZoomY: Theme.isSmall ? zoomY + 65 / pixelsPerUnit : zoomY

    function uniform(factor) { return Qt.vector3d(factor, factor, factor) }

    anchors.fill: parent
    cancelComponent: cancel
    boardManager: board
    fxManager: effects
    playerIngameDeckLayout: playerDeck
    opponentIngameDeckLayout: opponentDeck
    playerHandZone: playerHand
    opponentHandZone: opponentHand
    player2HandZone: judgedHand
    playerMulliganZone: playerMulligan
    opponentMulliganZone: opponentMulligan
    pickZone: pick
    outOfTheGameZone: outside
    artifactsZone: artifacts
    cardPlayedZoom: playedCard
    tokenHoverZoom: hoveredCard
    shoreDock: shore
    locationsDock: cells
    instancedZonesDock: zones
    itIsYourTurnEventText: yourTurn
    pandoraOpensEventText: pandoraOpens
    artifactFoundEventText: artifactFound
    playerOrderEventText: playerOrder
    opponentStillMulliganEventText: stillChoosing
    fatiguePlayer: playerFatigue
    fatigueEnemy: opponentFatigue
    endGameLayout: endPanel
    winBanner: win
    loseBanner: lose
    rankStateTemplate: Component { RankStateDisplay {} }
    hackClickCatcher: clickCatcher
    mulliganConfirmButton: confirm

    // The middle cell lies at the origin.
    BoardManager { id: board; locationSize: 2.16; initialOffset: Qt.vector3d(2.8648, 0, -1.2996) }
    MatchEffects { id: effects }

    WorldNode { id: shore }
    WorldNode { id: cells }
    WorldNode { id: zones }

    // Turned like the camera: x and y run across the screen from its centre, z is the depth.
    WorldNode {
        localPosition: game.viewPosition
        localEulerAngles: Qt.vector3d(45, 0, 0)

        CancelComponent {
            id: cancel

            // Right of the board, where a click is sure to hit nothing else.
            localPosition: Qt.vector3d(game.halfWidth - 1.5, 1.5, 40)

            CollisionComponent { Collider { size: Qt.vector3d(200, 200, 1); priority: -1 } }
        }

        HandZone {
            id: playerHand

            sortingOrder: 10
            // The small screen's player panel is wide: the hand stands right of the middle, between it and the actions.
            localPosition: Qt.vector3d(Theme.isSmall ? 1.6 : 0, (Theme.isSmall ? 1.1 : 1.42) - game.halfHeight, 6)
            localScale: game.uniform(0.72)
            handScreenRatio: Theme.isSmall ? 6.8 : 8.2
            fanRadius: 48
            cardOffsetZ: -0.3
            cardsZoomScaleFactor: 1.85
            cardsZoomScaleFactorMobile: 2.8
            cardsZoomPositionOffset: Qt.vector3d(0, 2.6, -5)
            cardsZoomPositionOffsetMobile: Qt.vector3d(-2, 5, -5)
            cardsZoomOutInitialPositionOffset: Qt.vector3d(0, 0.8, 0)
            cardsObserverZoomPositionOffset: Qt.vector3d(0, 1, -5)
        }

        // Upside down, with the backs to the viewer.
        HandZone {
            id: opponentHand

            sortingOrder: 10
            localPosition: Qt.vector3d(game.farHandX, game.farHandY, 9)
            localEulerAngles: Qt.vector3d(180, 0, 0)
            localScale: game.uniform(0.45)
            fanRadius: 28
            cardOffsetZ: 0.3
            cardsZoomOutInitialPositionOffset: Qt.vector3d(0, 0.8, 0)
            cardsObserverZoomPositionOffset: Qt.vector3d(0, 1.2, 5)
        }

        HandZone {
            id: judgedHand

            sortingOrder: 10
            localPosition: Qt.vector3d(game.farHandX, game.farHandY - 0.05, 9)
            localScale: game.uniform(0.45)
            handScreenRatio: 8
            cardOffsetZ: -0.3
            cardsZoomScaleFactor: 2.8
            cardsZoomScaleFactorMobile: 4
            cardsZoomPositionOffset: Qt.vector3d(0, -6, -5)
            cardsZoomPositionOffsetMobile: Qt.vector3d(0, -8.4, -5)
            cardsZoomOutInitialPositionOffset: Qt.vector3d(0, -0.8, 0)
            cardsObserverZoomPositionOffset: Qt.vector3d(0, -2, -5)
        }

        MulliganRow {
            id: playerMulligan

            sortingOrder: 40
            localPosition: Qt.vector3d(0, 0.1 - game.mulliganDrop / game.pixelsPerUnit, 7)
            maximumWidth: game.mulliganWidth
            buttonPanel: mulliganPanel
            backgroundSprite: mulliganShade
        }

        // The opponent chooses out of sight.
        MulliganRow {
            id: opponentMulligan

            localPosition: Qt.vector3d(0, game.halfHeight + 5, 9)
            localEulerAngles: Qt.vector3d(180, 0, 0)
            cardScale: 0.45
        }

        ChoiceShade { id: mulliganShade; visible: false }
        ChoiceShade { visible: pick?.cardCount > 0 }

        PickZone {
            id: pick

            sortingOrder: 40
            localPosition: Qt.vector3d(0, 0.5, 7)
            localScale: game.uniform(Math.min(1, (game.halfWidth * 2 - 1) / Math.max(1, cardCount * 4.34)))
            cardsZoomPositionOffset: Qt.vector3d(0, 0.2, -1)
            cardsZoomOutInitialPositionOffset: Qt.vector3d(0, 0.1, 0)
        }

        // Left of the board, low enough that the keyword tips beside the card stand between the two wells.
        WorldNode { id: playedCard; sortingOrder: 60; localPosition: Qt.vector3d(2.9 - game.halfWidth, game.zoomY, 5); localScale: game.uniform(1.2) }
        TokenHoverZoom { id: hoveredCard; sortingOrder: 60; localPosition: Qt.vector3d(2.9 - game.halfWidth, game.tokenZoomY, 4); localScale: game.uniform(game.tokenZoomScale) }
        DeckPile { id: playerDeck }
        DeckPile { id: opponentDeck }
        FxFatigue { id: playerFatigue; localPosition: playerDeck.localPosition }
        FxFatigue { id: opponentFatigue; localPosition: opponentDeck.localPosition }
        OutOfTheGameZone { id: outside; localPosition: Qt.vector3d(0, -game.halfHeight - 12, 8) }
        ArtifactsZone { id: artifacts; sortingOrder: 60; localPosition: Qt.vector3d(0, 0, 8) }
    }

    Column {
        id: mulliganPanel

        visible: false
        y: game.height / 2 + 290
        spacing: Theme.gap
        anchors.horizontalCenter: parent.horizontalCenter

        Label { key: "MULLIGAN_INSTRUCTIONS"; anchors.horizontalCenter: parent.horizontalCenter }
        TextButton { id: confirm; key: "MULLIGAN_CONFIRM"; isPrimary: true; width: 340; anchors.horizontalCenter: parent.horizontalCenter }
    }

    EventBanner { id: yourTurn; isBrief: true }
    EventBanner { id: pandoraOpens; isBrief: true }
    EventBanner { id: artifactFound; isBrief: true }
    // Above the row of cards to choose from, and below the opponent's panel.
    EventBanner { id: playerOrder; height: mulliganBannerHeight; anchors.verticalCenterOffset: mulliganBannerOffset }
    EventBanner { id: stillChoosing; height: mulliganBannerHeight; dialogText: Loc.tr("OPPONENT_STILL_CHOOSING"); anchors.verticalCenterOffset: mulliganBannerOffset }
    // It keeps clicks from the board and the display under it, while a card of the hand still rises under the pointer.
    Hitbox { id: clickCatcher; anchors.fill: parent; property bool letsHoverThrough: true }
    // Made when the match ends, or when a level message reaches its badges before that.
    OnDemand { id: endPanel; EndPanel { visible: false } }
    ResultBanner { id: win; key: "INGAME_VICTORY"; isWin: true }
    ResultBanner { id: lose; key: "INGAME_DEFEAT"; isWin: false }
}
