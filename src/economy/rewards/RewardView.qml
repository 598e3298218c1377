import QtQuick
import Quorin.Collection
import Quorin.Data
import Quorin.Economy
import Quorin.Engine
import Quorin.Ui

// The reward overlay: where a reward comes from, what it is, and the button that takes the player on.
RewardLayout {
    id: overlay

    // A panel holds the icon of its kind above what it shows, and its line of text under that.
    component Badge: Item {
        width: Theme.isSmall ? 132 : 112
        height: width
        anchors.horizontalCenter: parent.horizontalCenter
    }

    component Line: Title {
        width: parent.width - Theme.gapLarge * 2
        font.pixelSize: Theme.headingSize
        horizontalAlignment: Text.AlignHCenter
        wrapMode: Text.Wrap
        anchors.horizontalCenter: parent.horizontalCenter
    }

    component PanelColumn: Column {
        width: parent.width
        spacing: Theme.gap
    }

    component AmountPanel: EntryRewardLayout {
        iconDock: badge
        text: amount
        visible: false
        width: parent.width
        height: column.height

        PanelColumn {
            id: column

            Badge { id: badge; width: Theme.isSmall ? 200 : 180 }
            Line { id: amount; font.pixelSize: Theme.titleSize }
        }
    }

    component CosmeticPanel: CosmeticItemRewardLayout {
        iconDock: badge
        text: name
        selectionLayoutDock: dock
        visible: false
        width: parent.width
        height: column.height

        PanelColumn {
            id: column

            Badge { id: badge }
            Well {
                width: Theme.isSmall ? 320 : 280
                height: width
                anchors.horizontalCenter: parent.horizontalCenter

                Item { id: dock; anchors.fill: parent; anchors.margins: Theme.gap; clip: true }
            }
            Line { id: name }
        }
    }

    rewardBackground: backdrop
    rewardSourceText: origin
    dailyQuestLayout: questRow
    nextButton: next
    rewardPanelConfigs: [coins, gems, dusts, goldMiner, miniChests, arenaTickets, phantomTickets, arenaPoints, fragments,
        chests, cards, goldCards, avatars, orbs, cardBacks, wells, bundles, features, acts, blueprints]
    visible: false
    anchors.fill: parent

    Veil { id: backdrop }

    Panel {
        width: Theme.isSmall ? 1100 : 960
        height: column.height + Theme.gapLarge * 2
        anchors.centerIn: parent

        Halo { color: "black"; reach: 30 }

        Column {
            id: column

            y: Theme.gapLarge
            width: parent.width
            spacing: Theme.gapLarge

            Line { id: origin }
            DailyQuestRow { id: questRow; hasReroll: false; visible: false; width: parent.width - Theme.gapLarge * 2; anchors.horizontalCenter: parent.horizontalCenter }

            Item {
                width: parent.width
                height: visibleChildren.length ? visibleChildren[0].height : 0

                AmountPanel { id: coins; objectName: "coinReward"; rewardType: Enums.RewardType.COIN }
                AmountPanel { id: gems; objectName: "gemReward"; rewardType: Enums.RewardType.GEM }
                AmountPanel { id: dusts; objectName: "dustReward"; rewardType: Enums.RewardType.DUST }
                AmountPanel { id: goldMiner; objectName: "goldMinerReward"; rewardType: Enums.RewardType.GOLD_MINER }
                AmountPanel { id: miniChests; objectName: "miniChestReward"; rewardType: Enums.RewardType.MINI_CHEST }
                AmountPanel { id: arenaTickets; objectName: "arenaTicketReward"; rewardType: Enums.RewardType.ARENA_TICKET }
                AmountPanel { id: phantomTickets; objectName: "phantomArenaTicketReward"; rewardType: Enums.RewardType.PHANTOM_ARENA_TICKET }
                AmountPanel { id: arenaPoints; objectName: "arenaPointReward"; rewardType: Enums.RewardType.ARENA_POINTS }
                AmountPanel { id: features; objectName: "featureReward"; rewardType: Enums.RewardType.FEATURE }
                CosmeticPanel { id: avatars; objectName: "avatarReward"; rewardType: Enums.RewardType.AVATAR; itemSelectionTemplate: Component { AvatarSelection {} } }
                CosmeticPanel { id: orbs; objectName: "orbReward"; rewardType: Enums.RewardType.ORB; itemSelectionTemplate: Component { OrbSelection {} } }
                CosmeticPanel { id: cardBacks; objectName: "cardBackReward"; rewardType: Enums.RewardType.CARD_BACK; itemSelectionTemplate: Component { CardBackSelection {} } }
                CosmeticPanel { id: wells; objectName: "wellReward"; rewardType: Enums.RewardType.WELL; itemSelectionTemplate: Component { WellSelection {} } }

                ArenaTicketFragmentRewardLayout {
                    id: fragments

                    objectName: "arenaTicketFragmentReward"
                    rewardType: Enums.RewardType.ARENA_TICKET_FRAGMENT
                    iconDock: fragmentBadge
                    text: fragmentText
                    arenaTicketFragmentDock: fragmentDock
                    arenaTicketFragmentTemplate: Component { ArenaTicketPieces {} }
                    visible: false
                    width: parent.width
                    height: fragmentColumn.height

                    PanelColumn {
                        id: fragmentColumn

                        Badge { id: fragmentBadge }
                        Item { id: fragmentDock; width: 360; height: 200; anchors.horizontalCenter: parent.horizontalCenter }
                        Line { id: fragmentText }
                    }
                }

                ChestRewardLayout {
                    id: chests

                    objectName: "chestReward"
                    rewardType: Enums.RewardType.BLUE_CHEST
                    iconDock: chestBadge
                    text: chestText
                    chestDock: chestDock
                    chestPictures: [
                        ChestRewardPicture { chestType: "BLUE"; chestTemplate: Component { ChestPicture { hue: "#5fb0f0" } } },
                        ChestRewardPicture { chestType: "ORANGE"; chestTemplate: Component { ChestPicture { hue: Theme.amberLight } } },
                        ChestRewardPicture { chestType: "PINK"; chestTemplate: Component { ChestPicture { hue: "#ff8fd6" } } }
                    ]
                    visible: false
                    width: parent.width
                    height: chestColumn.height

                    PanelColumn {
                        id: chestColumn

                        Badge { id: chestBadge }
                        Item { id: chestDock; width: 240; height: 240; anchors.horizontalCenter: parent.horizontalCenter }
                        Line { id: chestText }
                    }
                }

                CardRewardLayout { id: cards; objectName: "cardReward"; rewardType: Enums.RewardType.CARD; cardsZoomLayout: cardZoom; iconDock: cardBadge; visible: false; width: parent.width; height: cardColumn.height
                    PanelColumn { id: cardColumn; Badge { id: cardBadge } Item { width: parent.width; height: Theme.isSmall ? 520 : 440; MultipleCardsZoomView { id: cardZoom; visible: true; interactive: false } } }
                }
                CardRewardLayout { id: goldCards; objectName: "goldCardReward"; rewardType: Enums.RewardType.GOLD_CARD; cardsZoomLayout: goldZoom; iconDock: goldBadge; visible: false; width: parent.width; height: goldColumn.height
                    PanelColumn { id: goldColumn; Badge { id: goldBadge } Item { width: parent.width; height: Theme.isSmall ? 520 : 440; MultipleCardsZoomView { id: goldZoom; visible: true; interactive: false } } }
                }

                BundleRewardLayout {
                    id: bundles

                    objectName: "bundleReward"
                    rewardType: Enums.RewardType.BUNDLE
                    iconDock: bundleBadge
                    text: bundleText
                    bundleImage: bundlePicture
                    visible: false
                    width: parent.width
                    height: bundleColumn.height

                    PanelColumn {
                        id: bundleColumn

                        Badge { id: bundleBadge }
                        Sprite { id: bundlePicture; visible: name !== ""; width: 320; height: 220; anchors.horizontalCenter: parent.horizontalCenter }
                        Line { id: bundleText }
                    }
                }

                ActRewardLayout {
                    id: acts

                    objectName: "actReward"
                    rewardType: Enums.RewardType.ACT
                    iconDock: actBadge
                    text: actText
                    rewardDock: actDock
                    visible: false
                    width: parent.width
                    height: actColumn.height

                    PanelColumn {
                        id: actColumn

                        Badge { id: actBadge }
                        Line { id: actText; font.pixelSize: Theme.textSize; color: Theme.textMuted }
                        // The act's own tile, drawn at its size in the lanes and shrunk into the panel.
                        Item {
                            width: 380 * 0.62
                            height: 540 * 0.62
                            anchors.horizontalCenter: parent.horizontalCenter

                            Item { id: actDock; width: 380; height: 540; scale: 0.62; transformOrigin: Item.TopLeft }
                        }
                    }
                }

                BlueprintRewardLayout {
                    id: blueprints

                    objectName: "blueprintReward"
                    rewardType: Enums.RewardType.BLUEPRINT
                    iconDock: blueprintBadge
                    blueprintLayout: blueprintSummary
                    visible: false
                    width: parent.width
                    height: blueprintColumn.height

                    PanelColumn {
                        id: blueprintColumn

                        Badge { id: blueprintBadge }
                        BlueprintSummary { id: blueprintSummary; width: 420; anchors.horizontalCenter: parent.horizontalCenter }
                    }
                }
            }

            QuorinButtonDock {
                id: next

                objectName: "rewardNextButton"
                textKeyword: "REWARD_NEXT"
                isPrimary: true
                width: 360
                height: Theme.controlHeight
                anchors.horizontalCenter: parent.horizontalCenter
            }
        }
    }
}
