import QtQuick
import Quorin.Collection
import Quorin.Data
import Quorin.Economy
import Quorin.Engine
import Quorin.Modes
import Quorin.Ui

// The Riridud screen: the keys on the left, the box in the middle, the run deck on the right.
PandoraModeLayout {
    id: screen

    readonly property real panelTop: Theme.isSmall ? 160 : 128
    readonly property real sideWidth: Theme.isSmall ? 560 : 470
    // What the tutorial points at: the two coins and the points a run brings, or the run's column while one is under way.
    readonly property Item practiceCoin: home.visible ? practiceCounter : side
    readonly property Item fullCoin: home.visible ? keyCounter : side
    readonly property Item pointCount: home.visible ? pointRow : side

    homePanel: home
    rightPanel: right
    runPanel: run
    deckInfoPanel: drawer
    arenaLossPanel: losses
    modeSelectorPanel: selector
    marketItemContainerTemplate: Component { MarketSlot { width: screen.sideWidth - Theme.gap * 2; height: Theme.isSmall ? 360 : 300 } }
    marketItemTemplate: Component { MarketTileView {} }
    deckListTemplate: Component { DeckPanelView { anchors.fill: parent } }
    cardDraftRevealTemplates: [
        Component { PandoraDraftRow { size: 1 } },
        Component { PandoraDraftRow { size: 2 } },
        Component { PandoraDraftRow { size: 3 } }
    ]
    arenaLossTemplate: Component { LossMarker {} }
    noPandoraCoinLeftDock: noKey
    noPracticeCoinLeftDock: noPracticeKey
    deckListDock: deckDock
    usePracticeCoinButton: usePractice
    usePandoraCoinButton: useKey
    startSoloRunButton: soloRun
    startPvpRunButton: pvpRun
    publicPlayButton: playButton
    claimRewardsButton: claim
    dropRunButton: drop
    claimRewardsQuorinButton: claimButton
    victoryCountText: wins
    arenaTicketFragmentLayout: fragments
    arenaKeyCountText: keyCounter.value
    phantomArenaKeyCountText: practiceCounter.value
    arenaPointCountText: points
    arenaPointRunCountText: runPoints
    cardZoomLayout: zoom
    statPanelLayout: stats
    pandoraBox: box
    keyHoleController: box.keyHole
    colorSelection: box.colorSelection
    rewardBoxes: [cosmeticBox, gameplayBox, randomBox]
    deckStatToggle: drawerHandle
    deckStatShowOffset: drawer.height - drawerHandle.height
    anchors.fill: parent

    component Counter: Row {
        property alias picture: art.name
        property alias key: caption.key
        property alias value: amount

        spacing: Theme.gap

        Sprite { id: art; width: Theme.controlHeight; height: width; anchors.verticalCenter: parent.verticalCenter }
        Column {
            anchors.verticalCenter: parent.verticalCenter
            Label { id: amount; font { pixelSize: Theme.headingSize; bold: true } color: Theme.goldLight }
            Label { id: caption; font.pixelSize: Theme.smallSize; color: Theme.textMuted }
        }
    }

    // The orb of the banned land, crossed out, and its name.
    component BannedLand: Row {
        spacing: Theme.gap

        Sprite {
            name: screen.bannedColor ? "riridud/orb_" + screen.bannedColor : ""
            width: Theme.controlHeight
            height: width
            anchors.verticalCenter: parent.verticalCenter

            Sprite { name: "riridud/ban"; anchors.fill: parent; opacity: 0.8 }
        }
        Column {
            anchors.verticalCenter: parent.verticalCenter
            Label { key: "RIRIDUD_BANNED"; color: Theme.textMuted; font.pixelSize: Theme.smallSize }
            Label { objectName: "bannedLand"; text: screen.bannedColorName; font.bold: true }
        }
    }

    Title {
        key: "RIRIDUD_TITLE"
        x: Theme.gapLarge
        y: screen.panelTop
    }

    // The left column: keys and the choice of a run, or the run under way.
    Item {
        id: side

        x: Theme.gapLarge
        y: screen.panelTop + Theme.titleSize + Theme.gapLarge
        width: screen.sideWidth
        height: Math.min(screen.height - y - Theme.gapLarge, (home.visible ? home.height : run.height) + Theme.gap * 2)

        Panel { visible: home.visible || run.visible; anchors.fill: parent; opacity: 0.92; Halo { color: "black"; reach: 24 } }

        Column {
            id: home

            objectName: "riridudHome"
            x: Theme.gap
            y: Theme.gap
            width: parent.width - Theme.gap * 2
            spacing: Theme.gap

            Counter { id: keyCounter; objectName: "riridudKeyCount"; picture: "riridud/key"; key: "RIRIDUD_KEYS" }
            Counter { id: practiceCounter; objectName: "practiceKeyCount"; picture: "riridud/practice_key"; key: "RIRIDUD_PRACTICE_KEYS" }

            QuorinButtonDock { id: useKey; objectName: "usePandoraCoinButton"; textKeyword: "RIRIDUD_USE_KEY"; buttonIconSprite: "riridud/key"; isPrimary: true; width: parent.width; height: Theme.controlHeight }

            Column {
                id: noKey

                objectName: "noPandoraCoinLeft"
                visible: false
                width: parent.width
                spacing: Theme.gapSmall

                Label { key: "RIRIDUD_NO_KEY"; width: parent.width; wrapMode: Text.Wrap; color: Theme.textMuted; font.pixelSize: Theme.smallSize }
            }

            QuorinButtonDock { id: usePractice; objectName: "usePracticeCoinButton"; textKeyword: "RIRIDUD_USE_PRACTICE_KEY"; buttonIconSprite: "riridud/practice_key"; width: parent.width; height: Theme.controlHeight }
            Label { id: noPracticeKey; key: "RIRIDUD_NO_PRACTICE_KEY"; visible: false; color: Theme.textMuted; font.pixelSize: Theme.smallSize }

            Divider { width: parent.width }

            FragmentGaugeLayout {
                id: fragments

                width: parent.width
                height: fragmentColumn.height

                Column {
                    id: fragmentColumn

                    width: parent.width
                    spacing: Theme.gapSmall

                    Row {
                        width: parent.width
                        Label { key: "RIRIDUD_FRAGMENTS"; width: parent.width - fragmentText.width; font.pixelSize: Theme.smallSize; color: Theme.textMuted; wrapMode: Text.WordWrap }
                        Label { id: fragmentText; text: fragments.amountText; font { pixelSize: Theme.smallSize; bold: true } }
                    }
                    Gauge { value: fragments.progress; fillColor: "#b48cff"; width: parent.width }
                }
            }

            Row {
                id: pointRow

                spacing: Theme.gapSmall
                Label { key: "RIRIDUD_POINTS"; color: Theme.textMuted; font.pixelSize: Theme.smallSize; anchors.verticalCenter: parent.verticalCenter }
                Label { id: points; objectName: "riridudPoints"; font.bold: true; color: Theme.goldLight; anchors.verticalCenter: parent.verticalCenter }
            }
        }

        Column {
            id: run

            objectName: "riridudRun"
            visible: false
            x: Theme.gap
            y: Theme.gap
            width: parent.width - Theme.gap * 2
            // Closer for an ended run on a small screen, whose larger words would otherwise make the column shrink.
            spacing: Theme.isSmall && claim.visible ? Theme.gapSmall : Theme.gap
            // An ended run's rewards may need more than the room below the title: the column then shrinks to fit.
            transformOrigin: Item.Top
            scale: Math.min(1, (side.height - Theme.gap * 2) / Math.max(height, 1))

            Row {
                spacing: Theme.gapLarge

                Column {
                    Label { id: wins; objectName: "victoryCount"; font { pixelSize: Theme.titleSize * (Theme.isSmall ? 1 : 1.3); bold: true } color: Theme.goldLight; anchors.horizontalCenter: parent.horizontalCenter }
                    Label { key: "RIRIDUD_WINS"; color: Theme.textMuted; font.pixelSize: Theme.smallSize; anchors.horizontalCenter: parent.horizontalCenter }
                }
                Column {
                    spacing: Theme.gapSmall
                    anchors.verticalCenter: parent.verticalCenter
                    Label { key: "RIRIDUD_LOSSES"; color: Theme.textMuted; font.pixelSize: Theme.smallSize }
                    Row { id: losses; objectName: "lossMarkers"; spacing: Theme.gapSmall }
                }
            }

            BannedLand {}

            Row {
                spacing: Theme.gapSmall
                Label { key: "RIRIDUD_POINTS"; color: Theme.textMuted; font.pixelSize: Theme.smallSize; anchors.verticalCenter: parent.verticalCenter }
                Label { id: runPoints; font.bold: true; color: Theme.goldLight; anchors.verticalCenter: parent.verticalCenter }
            }

            PublicPlayButton {
                id: playButton

                playButton: playDock
                displayGameMode: Enums.GameMode.ARENA
                inactiveText: "RIRIDUD_PLAY"
                activeText: "RIRIDUD_CANCEL_SEARCH"
                visible: false
                width: parent.width
                height: Theme.controlHeight * 1.2

                QuorinButtonDock { id: playDock; objectName: "riridudPlayButton"; isPrimary: true; anchors.fill: parent }
            }

            QuorinButtonDock { id: drop; objectName: "dropRunButton"; textKeyword: "RIRIDUD_DROP_BUTTON"; isDanger: true; visible: false; width: parent.width; height: Theme.controlHeight }

            Column {
                id: claim

                objectName: "claimRewards"
                visible: false
                width: parent.width
                spacing: Theme.gap

                Label { key: "RIRIDUD_RUN_OVER"; width: parent.width; wrapMode: Text.Wrap; horizontalAlignment: Text.AlignHCenter; color: Theme.goldLight }
                Row {
                    spacing: Theme.gapSmall
                    anchors.horizontalCenter: parent.horizontalCenter
                    RewardBox { id: cosmeticBox; hitName: "rewardBoxCosmetic"; arenaArenaRewardType: ArenaRewardLayout.COSMETIC; picture: "riridud/reward_cosmetic" }
                    RewardBox { id: gameplayBox; hitName: "rewardBoxGameplay"; arenaArenaRewardType: ArenaRewardLayout.GAMEPLAY; picture: "riridud/reward_gameplay" }
                    RewardBox { id: randomBox; hitName: "rewardBoxRandom"; arenaArenaRewardType: ArenaRewardLayout.RANDOM; picture: "riridud/reward_random" }
                }
                QuorinButtonDock { id: claimButton; objectName: "claimRewardsButton"; isPrimary: true; width: parent.width; height: Theme.controlHeight }
            }
        }
    }

    // While drafting: the land that the run leaves out.
    Panel {
        visible: right.visible && !run.visible
        x: side.x
        y: side.y
        width: screen.sideWidth
        height: bannedRow.height + Theme.gap * 2

        BannedLand { id: bannedRow; x: Theme.gap; y: Theme.gap }
    }

    // The middle: the box, the gate and the draft.
    PandoraBoxView {
        id: box

        x: side.x + side.width + (right.x - side.x - side.width - width) / 2
        y: screen.panelTop - 10
    }

    Label {
        key: "RIRIDUD_DRAG_HINT"
        visible: home.visible && !selector.visible
        width: 700
        horizontalAlignment: Text.AlignHCenter
        wrapMode: Text.Wrap
        color: Theme.textMuted
        x: box.x + (box.width - width) / 2
        y: screen.height - height - Theme.gapLarge
    }

    // The choice between a solo run and one against players, after a key is chosen.
    Panel {
        id: selector

        objectName: "modeSelector"
        visible: false
        z: 10
        width: Theme.isSmall ? 760 : 640
        height: selectorColumn.height + Theme.gapLarge * 2
        x: box.x + (box.width - width) / 2
        y: box.y + box.height * 0.45

        Halo { color: "black"; reach: 30 }

        Column {
            id: selectorColumn

            y: Theme.gapLarge
            width: parent.width
            spacing: Theme.gap

            Title { key: "RIRIDUD_CHOOSE_RUN"; font.pixelSize: Theme.headingSize; anchors.horizontalCenter: parent.horizontalCenter }
            Row {
                spacing: Theme.gap
                anchors.horizontalCenter: parent.horizontalCenter
                QuorinButtonDock { id: soloRun; objectName: "startSoloRunButton"; textKeyword: "RIRIDUD_SOLO_RUN"; isPrimary: true; width: (selector.width - Theme.gapLarge * 2 - Theme.gap) / 2; height: Theme.controlHeight }
                QuorinButtonDock { id: pvpRun; objectName: "startPvpRunButton"; textKeyword: "RIRIDUD_PVP_RUN"; isPrimary: true; width: soloRun.width; height: Theme.controlHeight }
            }
        }
    }

    // The right: the run deck, and the drawer of its statistics below it.
    Item {
        id: right

        objectName: "riridudDeck"
        visible: false
        x: screen.width - width - Theme.gapLarge
        y: screen.panelTop + Theme.controlHeight + Theme.gap
        width: Theme.isSmall ? 520 : 440
        height: screen.height - y - Theme.gapLarge
        clip: true

        Item { id: deckDock; width: parent.width; height: parent.height - drawer.height - Theme.gapSmall }

        Panel {
            id: drawer

            objectName: "deckStatDrawer"
            y: parent.height - height
            width: parent.width
            height: drawerHandle.height + stats.height + Theme.gap * 2

            Clickable {
                id: drawerHandle

                objectName: "deckStatToggle"
                width: parent.width
                height: Theme.isSmall ? Theme.targetSize : Theme.controlHeight * 0.7

                Label { key: "RIRIDUD_DECK_STATS"; font.bold: true; color: Theme.goldLight; anchors.centerIn: parent }
            }

            StatPanelLayout {
                id: stats

                readonly property real headHeight: Theme.controlHeight * 0.7

                cardCountText: countText
                quorinAverageText: averageText
                currencyPanels: [
                    CurrencyPanel { first: "human"; second: humanShare.bar },
                    CurrencyPanel { first: "green"; second: greenShare.bar },
                    CurrencyPanel { first: "blue"; second: blueShare.bar },
                    CurrencyPanel { first: "red"; second: redShare.bar },
                    CurrencyPanel { first: "yellow"; second: yellowShare.bar }
                ]
                banCurrencyPanels: [
                    CurrencyPanel { first: "human"; second: humanShare.ban },
                    CurrencyPanel { first: "green"; second: greenShare.ban },
                    CurrencyPanel { first: "blue"; second: blueShare.ban },
                    CurrencyPanel { first: "red"; second: redShare.ban },
                    CurrencyPanel { first: "yellow"; second: yellowShare.ban }
                ]
                x: Theme.gap
                y: drawerHandle.height + Theme.gap
                width: parent.width - Theme.gap * 2
                height: headHeight + Theme.gapSmall + shares.height

                // One land's share of the drafted copies, crossed out for the banned land.
                component LandShare: Item {
                    property alias bar: fill
                    property alias ban: banned
                    property color hue

                    width: (stats.width - Theme.gapSmall * 4) / 5
                    height: Theme.textSize

                    Rectangle { anchors.fill: parent; radius: height / 2; color: Theme.slateDark; border { width: 1; color: Qt.darker(hue, 1.6) } }
                    Sprite {
                        id: fill

                        objectName: "landShare"
                        anchors.fill: parent
                        Rectangle { width: parent.width * Math.max(0, Math.min(1, fill.fillAmount)); height: parent.height; radius: height / 2; color: hue }
                    }
                    Sprite { id: banned; name: "riridud/ban"; visible: false; width: parent.height * 1.6; height: width; anchors.centerIn: parent }
                }

                Item {
                    width: parent.width
                    height: stats.headHeight

                    Row {
                        spacing: Theme.gapSmall
                        anchors.verticalCenter: parent.verticalCenter
                        Icon { icon: "cards"; size: stats.headHeight * 0.7; tint: Theme.goldLight; anchors.verticalCenter: parent.verticalCenter }
                        Label { id: countText; objectName: "draftCount"; font { pixelSize: Theme.textSize; bold: true } anchors.verticalCenter: parent.verticalCenter }
                    }
                    Row {
                        spacing: Theme.gapSmall
                        anchors { right: parent.right; verticalCenter: parent.verticalCenter }
                        Label { key: "DECK_QUORIN_AVERAGE"; color: Theme.textMuted; font.pixelSize: Theme.smallSize; anchors.verticalCenter: parent.verticalCenter }
                        Label { id: averageText; font.bold: true; anchors.verticalCenter: parent.verticalCenter }
                    }
                }

                Row {
                    id: shares

                    y: stats.headHeight + Theme.gapSmall
                    spacing: Theme.gapSmall

                    LandShare { id: humanShare; hue: Theme.prairie }
                    LandShare { id: greenShare; hue: Theme.forest }
                    LandShare { id: blueShare; hue: Theme.lake }
                    LandShare { id: redShare; hue: Theme.mountain }
                    LandShare { id: yellowShare; hue: Theme.desert }
                }
            }
        }
    }

    CardZoomView { id: zoom; z: 20 }
}
