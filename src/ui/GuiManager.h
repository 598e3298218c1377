#pragma once

#include "data/Enums.h"
#include "engine/scene/Node.h"
#include "engine/scene/OnDemand.h"
#include "engine/tween/Tween.h"
#include "ui/notices/NotificationsLayout.h"
#include "ui/notices/WaitingPanels.h"
#include "ui/tooltips/Tooltipable.h"

/// A panel of a higher layer: an item here, and its own class to whoever calls the getter and has its header. The
/// scene file gives either the panel or the `OnDemand` place of one that is made when first asked for.
#define PANEL(Type, name, Getter)                                                                                      \
    ON_DEMAND(name)                                                                                                    \
    template <class T = Type>                                                                                          \
    T* Getter() const {                                                                                                \
        return engine::GetComponent<T>(name.Get());                                                                    \
    }

namespace Kestrom {

class AskAccountInfoPrompt;
class AskEmailPrompt;
class AskUserNamePrompt;
class ChatLayout;
class ContainmentModeSignUpPrompt;
class DailyQuest;
class DailyQuestMenuLayout;
class DailyQuestNotificationLayout;
class DailyRewardPanelLayout;
class DialogManager;
class FriendListLayout;
class GameSplashScreenLayout;
class GemPurchasePanelLayout;
class GoldMinerClaimLayout;
class HomeStatLayout;
class OptionsLayout;
class PurchaseLayout;
class RewardLayout;
class SettingsLayout;
class TopBarLayout;

/// Holds the panels that all screens share, and the rules for the fields of an account.
class GuiManager : public engine::Node {
    Q_OBJECT
    QML_ELEMENT
    Q_MOC_INCLUDE("ui/dialogs/DialogManager.h")

    PANEL(TopBarLayout, topBarLayout, GetTopBarGui);
    PANEL(OptionsLayout, optionsLayout, GetOptionsGui);
    PANEL(SettingsLayout, settingsLayout, GetSettingGui);
    PANEL(FriendListLayout, friendListLayout, GetFriendListGui);
    PANEL(RewardLayout, rewardLayout, GetRewardLayout);
    PANEL(DailyQuestNotificationLayout, dailyQuestNotificationLayout, GetDailyQuestNotification);
    PANEL(HomeStatLayout, homeStatLayout, GetHomeStatLayout);
    PANEL(AskUserNamePrompt, askUserNamePrompt, GetAskUserNamePrompt);
    PANEL(AskEmailPrompt, askEmailPrompt, GetAskEmailPrompt);
    PANEL(ContainmentModeSignUpPrompt, containmentModeSignUpPrompt, GetContainmentModeSignUpPrompt);
    PANEL(AskAccountInfoPrompt, askAccountInfoPrompt, GetAskAccountInfoPrompt);
    PANEL(ChatLayout, chatGui, GetChatGui);
    PANEL(DailyQuestMenuLayout, dailyQuestMenuGui, GetDailyQuestGui);
    PANEL(DailyRewardPanelLayout, dailyRewardPanelGui, GetDailyRewardPanelGui);
    PANEL(GameSplashScreenLayout, gameSplashScreenGui, GetGameSplashScreenGui);
    PANEL(GoldMinerClaimLayout, goldMinerClaimLayout, GetGoldMinerClaimLayout);
    PANEL(PurchaseLayout, purchaseLayout, GetPurchaseLayout);
    PANEL(GemPurchasePanelLayout, gemPurchasePanelLayout, GetGemPurchasePanelLayout);

    LINK(Kestrom::DialogManager, dialogManager);
    LINK(Kestrom::NotificationsLayout, notificationsLayout);
    LINK(Kestrom::ConnectionQueueProgressLayout, connectionQueueProgressLayout);
    LINK(Kestrom::LoadingDialog, loadingDialogGui);
    LINK(QQuickItem, sceneLoadingPanel);
    LINK(QQuickItem, sceneLoadingPanelLongAnimation);
    LINK(QQuickItem, clientOutdatedPanel);
    LINK(engine::Label, versionText);
    LINK(QQuickItem, frameTimeLabel);
    LIST(Kestrom::TooltipLayout, tooltipLayouts);

    LINK(QQmlComponent, accountLayoutTemplate);
    /// The small reward icons, one template per kind of reward.
    LIST(QQmlComponent, rewardInfoTemplates);
    /// The tiles of the solo campaign.
    LINK(QQmlComponent, questLayoutTemplate);
    LINK(QQmlComponent, actLayoutTemplate);

    FIELD(QString, cursorNormal);
    FIELD(QString, cursorMouseDown);
    FIELD(QString, cursorHighlight);
    FIELD(QString, cursorCancel);
    /// As a fraction of the picture's size.
    FIELD(QPointF, cursorHotspot);

public:
    static constexpr int MIN_USERNAME_LENGTH = 3;
    static constexpr int MAX_USERNAME_LENGTH = 12;
    static constexpr int MIN_PASSWORD_LENGTH = 8;
    static constexpr int MAX_PASSWORD_LENGTH = 32;
    static constexpr int MIN_EMAIL_LENGTH = 1;
    static constexpr int MAX_EMAIL_LENGTH = 50;
    /// Found anywhere in the text, so that blanks pasted around an address do not make it fail.
    static constexpr auto EMAIL_CHECKING_REGEX = R"([-0-9a-zA-Z.+_]+@[-0-9a-zA-Z.+_]+\.[a-zA-Z]{2,4})";

    /// A `Failure` while the main scene is not loaded.
    static GuiManager& Get();

    /// Why the name is refused, localised; empty for a good one.
    static QString CheckUsername(const QString& parUserName);
    static bool IsValidPassword(const QString& parPassword);
    static bool IsValidEmail(const QString& parEmail);
    static bool IsPrologueCompleted();

    DialogManager* GetDialogManager() const;
    /// Whether one of the dialogs of the home is open in the middle of the screen, its title just under the top bar.
    bool IsDialogShown() const;
    TooltipLayout* GetTooltipLayout(Tooltipable::TooltipDesign parDesign) const;

    /// Puts the shared panels back into their idle state.
    void ResetUi();
    void ShowTopBar() { engine::SetActive(topBarLayout, true); }
    void HideTopBar() { engine::SetActive(topBarLayout.Made(), false); }
    void HideFriendList() { engine::SetActive(friendListLayout.Made(), false); }
    void ShowOptionsGui() { engine::SetActive(optionsLayout, true); }
    /// Shows a daily quest's progress on the notification panel, which the caller's layer knows.
    template <class Panel = DailyQuestNotificationLayout>
    void RunDailyQuestNotification(DailyQuest* parDailyQuest, int parOldProgression) const {
        if (Panel* locPanel = GetDailyQuestNotification<Panel>())
            locPanel->RunNotifications(parDailyQuest, parOldProgression);
    }
    void ShowVersionNumber();
    void ProgressConnectionQueue(int parPosition) { connectionQueueProgressLayout->Progress(parPosition); }
    void UpdateClientVersionOutdatedPanel();
    /// Ends once the home screen is up.
    engine::Routine OnPrologueCompleted() { return enterHome(); }

    /// It closes by itself when no answer comes.
    void ShowLoadingScreen();
    void HideLoadingScreen();
    /// Both answer the duration, for the caller to wait.
    double ShowSceneLoadingScreen(double parDuration);
    double HideSceneLoadingScreen(double parDuration);

    /// Who answers Escape, from the first asked: a panel over the screen closes before the screen goes back.
    enum class EscapeTaker { CHAT, CONTEXT_MENU, BACKDROP, SCREEN_PANEL, BACK_BUTTON };
    /// The answer says whether it took the key; the owner's going removes it.
    void AddEscapeTaker(EscapeTaker parOrder, QObject* parOwner, std::function<bool()> parTake);
    /// What a press of Escape that no field or prompt took does: it closes the panel on top, else goes back.
    void OnEscape();

    /// A panel that has the keyboard takes this while it is shown, so that Return does not open the chat behind it.
    void TakeChatKeyReactionsLock() const { ChangeChatKeyReactionsLock(true); }
    void ReleaseChatKeyReactionsLock() const { ChangeChatKeyReactionsLock(false); }

    // The layers above fill these in.
    std::function<engine::Routine()> enterHome;
    std::function<void(bool parIsTaken)> changeChatKeyReactionsLock;
    /// Makes the picture of an avatar or an orb below the dock.
    std::function<QQuickItem*(CosmeticItemType parType, int parItemId, QQuickItem* parDock)> createCosmeticVisual;

signals:
    /// For the panels that have more to reset than being hidden.
    void onResetUi();
    void onFriendGameInvite(int parPromptId, const QString& parUserName);
    void onFriendGameInviteCancelled(const QString& parUserName);

protected:
    void OnCreate() override;
    void OnFirstFrame() override;

private:
    struct Taker {
        EscapeTaker order;
        QPointer<QObject> owner;
        std::function<bool()> take;
    };

    engine::Routine TimeLoadingScreenOut();
    void ChangeChatKeyReactionsLock(bool parIsTaken) const {
        if (changeChatKeyReactionsLock)
            changeChatKeyReactionsLock(parIsTaken);
    }

    engine::RoutineHandle loadingTimeout;
    engine::Tween sceneLoadingSequence;
    QList<Taker> escapeTakers;
};

} // namespace Kestrom
