import QtQuick
import Quorin.App
import Quorin.SignIn
import Quorin.Engine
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

    // The panels that a player opens now and then are made when first shown; those that are seldom opened again
    // are also let go once closed.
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

        OnDemand { id: settings; SettingsView { z: Layers.menu } }
        FriendListView { id: friendList; z: Layers.menu }
        FriendListFeed { friendList: friendList }
        ChatView { id: chat; z: Layers.chat }
        OnDemand { id: options; isReleasedWhenHidden: true; OptionsView { z: Layers.dialog } }
        TopBarView { id: topBar; z: Layers.topBar }
        OnDemand { id: askAccountInfo; isReleasedWhenHidden: true; AskAccountInfoView { z: Layers.accountPrompt } }
        OnDemand { id: askEmail; isReleasedWhenHidden: true; AskEmailView { z: Layers.accountPrompt } }
        OnDemand { id: askUserName; isReleasedWhenHidden: true; AskUserNameView { z: Layers.accountPrompt } }
        OnDemand { id: registration; isReleasedWhenHidden: true; ContainmentModeSignUpView { z: Layers.accountPrompt } }
        OnDemand { id: splash; isReleasedWhenHidden: true; GameSplashScreenView { z: Layers.splash } }
        OnDemand { id: reward; RewardView { z: Layers.reward } }
        RewardInfoIcons { id: rewardIcons }
        OnDemand { id: purchase; PurchaseView { z: Layers.dialog } }
        OnDemand { id: gems; GemShopView { z: Layers.dialog } }
        HomeStatView { id: homeStat; visible: false }
        TutorialLayer { z: Layers.hint }
        OnDemand { id: dailyReward; isReleasedWhenHidden: true; DailyRewardPanelView { z: Layers.dialog } }
        OnDemand { id: dailyQuests; DailyQuestMenuView { z: Layers.dialog } }
        DailyQuestNotificationView { id: questProgress; z: Layers.questProgress }
        OnDemand { id: goldMiner; isReleasedWhenHidden: true; GoldMinerClaimView { z: Layers.dialog } }
    }
}
