import QtQuick
import Quorin.Economy
import Quorin.Engine
import Quorin.Home
import Quorin.Ui

HomeSceneLayout {
    sceneCamera: sea.camera
    canvases: [home]

    HomeBeastApparition {}

    Scenery {
        id: sea

        isAnimated: true
        dim: 0

        Birds { scenery: sea }
        SeaSerpent { scenery: sea; x: 330; y: 745; scale: 0.72 }
        Archipelago { scenery: sea; x: 960; y: 460; scale: 0.86 }
    }

    HomeLayout {
        id: home

        recruitFriendButton: recruit
        tournamentEventPanel: tournament
        eggHatchingEventPanel: egg
        newsButtons: [
            NewsButton { buttonKeyword: "HOME_NEWS"; newsUrl: "newsUrl"; newsSprite: "home/banner_news"; quorinButtonDock: news },
            NewsButton { buttonKeyword: "HOME_GUIDE"; newsUrl: "guideUrl"; newsSprite: "home/banner_guide"; quorinButtonDock: guide },
            NewsButton { buttonKeyword: "HOME_COMMUNITY"; newsUrl: "communityChatUrl"; newsSprite: "home/banner_community"; quorinButtonDock: community }
        ]
        medallionPanel: medallion
        medallionOnPanel: medallionOn
        medallionOffPanel: medallionOff
        medallionTierOneLightPanel: firstLight
        medallionNewsPanel: warNews
        medallionNewsButton: warNews
        anchors.fill: parent

        Row {
            spacing: Theme.gapLarge
            anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: Theme.gapLarge }

            CommunityEventBannerLayout {
                id: tournament

                button: tournamentButton
                visible: false
                width: tournamentButton.width
                height: tournamentButton.height

                HomeBanner { id: tournamentButton; textKeyword: "HOME_TOURNAMENT"; buttonIconSprite: "home/banner_tournament" }
            }

            EventPanelLayout {
                id: egg

                button: eggButton
                eventTagSprite: "home/banner_egg_ready"
                visible: false
                width: eggButton.width
                height: eggButton.height

                HomeBanner { id: eggButton; textKeyword: "HOME_EGG_HATCHING"; buttonIconSprite: "home/banner_egg" }

                Panel {
                    visible: egg.eventCountdownText !== ""
                    width: countdown.implicitWidth + Theme.gapLarge
                    height: countdown.implicitHeight + Theme.gap * 0.8
                    radius: height / 2
                    anchors { horizontalCenter: parent.horizontalCenter; verticalCenter: parent.top }

                    Label { id: countdown; text: egg.eventCountdownText; font.pixelSize: Theme.smallSize; anchors.centerIn: parent }
                }
            }

            HomeBanner { id: recruit; textKeyword: "HOME_RECRUIT"; buttonIconSprite: "home/banner_recruit"; visible: false }
            HomeBanner { id: news; visible: false }
            HomeBanner { id: guide; visible: false }
            HomeBanner { id: community; visible: false }
        }

        Panel {
            id: medallion

            isSolid: true
            width: Theme.isSmall ? 380 : 330
            height: column.height + Theme.gap * 2
            anchors { right: parent.right; top: parent.top; rightMargin: Theme.gapLarge; topMargin: Theme.isSmall ? 256 : 230 }

            Halo { color: "black"; reach: 24 }

            Column {
                id: column

                y: Theme.gap * 0.7
                width: parent.width
                spacing: Theme.gapSmall

                Title {
                    key: "HOME_WAR_EFFORT"
                    font.pixelSize: Theme.headingSize
                    fontSizeMode: Text.HorizontalFit
                    horizontalAlignment: Text.AlignHCenter
                    x: Theme.gap
                    width: parent.width - Theme.gap * 2
                }

                Item {
                    width: parent.width
                    height: 220

                    Sprite { id: medallionOn; name: "home/medallion_on"; anchors.fill: parent }
                    Sprite { id: medallionOff; name: "home/medallion_off"; anchors.fill: parent }
                }

                Item {
                    x: Theme.gapLarge
                    width: parent.width - Theme.gapLarge * 2
                    height: 56

                    Gauge { id: gauge; value: home.medallionProgress; fillColor: Theme.gold; width: parent.width; height: 20; y: 18 }

                    Repeater {
                        model: 3

                        Sprite {
                            required property int index

                            name: "home/light_off"
                            x: gauge.width * (index + 1) / 4 - width / 2
                            width: 56
                            height: 56
                        }
                    }

                    Sprite { id: firstLight; name: "home/light_on"; x: gauge.width / 4 - width / 2; width: 56; height: 56 }
                }

                QuorinButtonDock {
                    id: warNews

                    textKeyword: "HOME_WAR_EFFORT_NEWS"
                    x: Theme.gap * 1.5
                    width: parent.width - Theme.gap * 3
                    height: Theme.controlHeight * 0.85
                }
            }
        }

        TutorialElementHook { tutorialHints: [homeUnlocked, dailyRewards] }
        GotItHint { id: homeUnlocked; tutorialKeyword: TutorialHint.FIRST_FORMULA_TUTORIAL_HOME_PAGE_UNLOCKED; textKeyword: "TUTORIAL_HOME_UNLOCKED" }
        GotItHint { id: dailyRewards; tutorialKeyword: TutorialHint.DAILY_REWARDS_TUTORIAL_GOT_IT; textKeyword: "TUTORIAL_DAILY_REWARDS" }
    }
}
