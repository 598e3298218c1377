import QtQuick
import Quorin.Core
import Quorin.Economy
import Quorin.Home
import Quorin.Modes
import Quorin.Ui

// Screens are loaded below this scene, so its shared panels cover them.
ApplicationManager {
    z: 100

    GameSound {}
    GameResources {}

    DebugView { x: Theme.gap; y: 150; z: 1000 }

    GuiView {
        id: gui

        settingsLayout: settings
        optionsLayout: options
        topBarLayout: topBar
        gameSplashScreenGui: splash
        rewardLayout: reward
        rewardInfoTemplates: rewardIcons.templates
        questLayoutTemplate: Component { QuestTile {} }
        actLayoutTemplate: Component { ActTile {} }
        askAccountInfoPrompt: askAccountInfo
        askEmailPrompt: askEmail
        askUserNamePrompt: askUserName
        containmentModeSignUpPrompt: registration
        friendListLayout: friendList
        chatGui: chat
        purchaseLayout: purchase
        gemPurchasePanelLayout: gems
        homeStatLayout: homeStat
        dailyRewardPanelGui: dailyReward
        dailyQuestMenuGui: dailyQuests
        dailyQuestNotificationLayout: questProgress
        goldMinerClaimLayout: goldMiner

        SettingsView { id: settings; z: Layers.menu }
        FriendListView { id: friendList; z: Layers.menu }
        FriendListFeed { friendList: friendList }
        ChatView { id: chat; z: Layers.chat }
        OptionsView { id: options; z: Layers.dialog }
        TopBarView { id: topBar; z: Layers.topBar }
        AskAccountInfoView { id: askAccountInfo; z: Layers.accountPrompt }
        AskEmailView { id: askEmail; z: Layers.accountPrompt }
        AskUserNameView { id: askUserName; z: Layers.accountPrompt }
        ContainmentModeSignUpView { id: registration; z: Layers.accountPrompt }
        GameSplashScreenView { id: splash; z: Layers.splash }
        RewardView { id: reward; z: Layers.reward }
        RewardInfoIcons { id: rewardIcons }
        PurchaseView { id: purchase; z: Layers.dialog }
        GemShopView { id: gems; z: Layers.dialog }
        HomeStatView { id: homeStat; visible: false }
        TutorialLayer { z: Layers.hint }
        DailyRewardPanelView { id: dailyReward; z: Layers.dialog }
        DailyQuestMenuView { id: dailyQuests; z: Layers.dialog }
        DailyQuestNotificationView { id: questProgress; z: Layers.notice }
        GoldMinerClaimView { id: goldMiner; z: Layers.dialog }
    }
}
