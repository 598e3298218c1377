/*
 * Declares the bar and the small switches that states use to enable, disable or mark its parts.
 * Most switches come in pairs that act on both the full and the reduced version of a control, so
 * callers need not know which form is on screen. Both resets go through ResetToMode, and the dots
 * of the folding menu go through SetMenuDot, which keeps the menu button's own dot in step. The
 * private part holds the account and friend subscriptions, which last only while the bar is
 * enabled.
 */
#pragma once

#include "app/screens/State.h"
#include "engine/tween/Animator.h"
#include "engine/tween/Tween.h"
#include "ui/widgets/QuorinButtonDock.h"

// The linked types are only declared ahead here, but the code that moc generates needs them in
// full.
Q_MOC_INCLUDE("engine/text/Label.h")
Q_MOC_INCLUDE("modes/matchmaking/GameSearchingLayout.h")

namespace engine {
class Label;
}

namespace Kestrom {

class Account;
class AccountChest;
class AccountLayout;
class GameSearchingLayout;

/// The bar above every screen: navigation, counters and the account badge, or only a few buttons when reduced.
/// It does not know the screens; each state resets it and then disables its own button.
class TopBarLayout : public engine::Node {
    Q_OBJECT
    QML_ELEMENT

    LINK(QQuickItem, fullTopBar);
    // This bar and its full, reduced and reduced mobile siblings exclude one another; ResetToMode
    // sets all four together.
    LINK(QQuickItem, fullTopBarMobile);
    LINK(QQuickItem, reducedTopBar);
    LINK(QQuickItem, reducedTopBarMobile);

    // Filled by UpdateAccountFields with digit grouping; the chest quantity below comes from a
    // record of its own.
    LINK(engine::Label, coinQuantityText);
    LINK(engine::Label, gemQuantityText);
    LINK(engine::Label, dustQuantityText);
    LINK(engine::Label, blueChestQuantityText);

    LINK(Kestrom::QuorinButtonDock, homeButton);
    LINK(Kestrom::QuorinButtonDock, playButton);
    // Unlike reducedBackButton, this one stays in place when disabled and also folds the mobile
    // menu.
    LINK(Kestrom::QuorinButtonDock, backButton);
    LINK(Kestrom::QuorinButtonDock, reducedBackButton);
    LINK(Kestrom::QuorinButtonDock, buyMoreGemsButton);
    LINK(Kestrom::QuorinButtonDock, mobileHomeButton);
    LINK(Kestrom::QuorinButtonDock, shopButton);
    LINK(Kestrom::QuorinButtonDock, collectionButton);
    LINK(Kestrom::QuorinButtonDock, chestButton);
    LINK(Kestrom::QuorinButtonDock, settingsButton);
    LINK(Kestrom::QuorinButtonDock, reducedSettingsButton);
    LINK(Kestrom::QuorinButtonDock, friendsButton);
    LINK(Kestrom::QuorinButtonDock, reducedFriendsButton);
    LINK(Kestrom::QuorinButtonDock, dailyQuestButton);
    LINK(Kestrom::QuorinButtonDock, mobileMenuButton);

    // Hidden with its reduced twin when no friend is connected; both labels get the same text.
    LINK(QQuickItem, friendCountPanel);
    LINK(engine::Label, friendCountText);
    LINK(QQuickItem, reducedFriendCountPanel);
    LINK(engine::Label, reducedFriendCountText);

    // The two friend dots are set together and do not affect mobileMenuNotification.
    LINK(QQuickItem, friendNotificationPanel);
    LINK(QQuickItem, reducedFriendNotificationPanel);
    // This dot and the annuity dot decide whether the menu button shows one, so change them
    // through SetMenuDot.
    LINK(QQuickItem, dailyQuestNotificationPanel);
    LINK(QQuickItem, annuityPendingNotificationPanel);
    // Derived from the two dots above it; RefreshMobileMainMenuNotification works it out again.
    LINK(QQuickItem, mobileMenuNotification);

    // Stays active while it fades out, so being active does not mean that it can still be used.
    LINK(QQuickItem, mobileMainMenu);
    LINK(engine::Animator, mobileMainMenuAnimator);

    // The parent given to the account badge when GetAccountLayout creates it.
    LINK(QQuickItem, accountEmblemDock);
    LINK(Kestrom::GameSearchingLayout, gameSearchingLayout);
    // ResetToMode moves the one search panel between this dock and the reduced one, so there is no
    // second panel to keep in step.
    LINK(QQuickItem, gameSearchingFullDock);
    LINK(QQuickItem, gameSearchingReducedDock);

public:
    /// The interface manager's bar; a `Failure` when there is none.
    static TopBarLayout& Get();

    // Both resets undo earlier Disable calls, so a state must reset the bar before it disables
    // anything.
    void ResetToFullMode() { ResetToMode(false); }
    void ResetToReducedMode() { ResetToMode(true); }
    bool IsInReducedMode() const;

    void EnableHomeButton() { SetInteractable({homeButton, mobileHomeButton}, true); }
    void DisableHomeButton() { SetInteractable({homeButton, mobileHomeButton}, false); }
    void EnablePlayButton() { playButton->interactable = true; }
    void DisablePlayButton() { playButton->interactable = false; }
    void EnableShopButton() { shopButton->interactable = true; }
    void DisableShopButton() { shopButton->interactable = false; }
    void EnableCollectionButton() { collectionButton->interactable = true; }
    void DisableCollectionButton() { collectionButton->interactable = false; }
    void EnableChestButton() { chestButton->interactable = true; }
    void DisableChestButton() { chestButton->interactable = false; }
    void EnableSettingsButton() { SetInteractable({settingsButton, reducedSettingsButton}, true); }
    void DisableSettingsButton() { SetInteractable({settingsButton, reducedSettingsButton}, false); }
    void EnableFriendsButton() { SetInteractable({friendsButton, reducedFriendsButton}, true); }
    void DisableFriendsButton() { SetInteractable({friendsButton, reducedFriendsButton}, false); }
    void EnableMobileMenuButton() { mobileMenuButton->interactable = true; }
    void DisableMobileMenuButton() { mobileMenuButton->interactable = false; }
    void EnableProfileButton();
    void DisableProfileButton();

    void EnableBackButton() { SetBackButtonEnabled(true); }
    // On the full bar the button remains visible but cannot be pressed; on the reduced bar it is
    // hidden.
    void DisableBackButton() { SetBackButtonEnabled(false); }
    void ShowBackButton();
    /// On a small screen the button stays, because it also folds the main menu.
    void HideBackButton();

    // These handlers share Navigate, so each of them also folds the mobile menu.
    void OnHomeButton() { Navigate(MessageType::GO_TO_HOME); }
    void OnPlayButton() { Navigate(MessageType::GO_TO_PLAY_MENU); }
    void OnShopButton() { Navigate(MessageType::GO_TO_SHOP); }
    void OnCollectionButton() { Navigate(MessageType::GO_TO_COLLECTION); }
    void OnChestButton() { Navigate(MessageType::GO_TO_CHEST_OPENING); }
    void OnProfileButton() { Navigate(MessageType::GO_TO_PROFILE); }
    void OnBackButton();
    void OnSettingsButton();
    void OnFriendsButton();
    void OnDailyQuestButton();
    void OnBuyMoreGemsButton();
    void OnMobileMenuButton();

    void ShowMobileMainMenu();
    void HideMobileMainMenu();
    /// Also while it fades out.
    bool IsMobileMainMenuShown() const { return engine::IsActiveSelf(mobileMainMenu); }
    void RefreshMobileMainMenuNotification();

    void ShowAnnuityPendingNotification() { SetMenuDot(annuityPendingNotificationPanel, true); }
    // Takes away only this cause: the menu button keeps its dot while the daily quest dot is lit.
    void HideAnnuityPendingNotification() { SetMenuDot(annuityPendingNotificationPanel, false); }
    void ShowDailyQuestNotification() { SetMenuDot(dailyQuestNotificationPanel, true); }
    void HideDailyQuestNotification() { SetMenuDot(dailyQuestNotificationPanel, false); }
    void ShowFriendsNotification() { SetFriendDots(true); }
    void HideFriendsNotification() { SetFriendDots(false); }

    /// Made on first use.
    AccountLayout* GetAccountLayout();
    GameSearchingLayout* GetGameSearchingLayout() const;
    // Looks only at the button's own active state, not at whether it is visible or can be pressed.
    bool IsFriendButtonActive() const { return friendsButton->IsActiveSelf(); }
    // `isVisible` also takes the parents into account, so this is false while the full bar is
    // hidden.
    bool IsPlayButtonActiveAndEnabled() const { return playButton->isVisible() && playButton->interactable; }

signals:
    /// While anybody subscribes to this, the back button raises it instead of going back.
    void onBackButtonActions();
    /// The friend list opens and closes on this.
    void onFriendsButton();

protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    // Does not check for null, so each button passed in must be linked.
    static void SetInteractable(std::initializer_list<QuorinButtonDock*> parButtons, bool parIsInteractable);

    void Navigate(MessageType parMessage);
    void ResetToMode(bool parIsReduced);
    // The one place that changes isBackButtonEnabled; write the flag through it so that both
    // buttons follow.
    void SetBackButtonEnabled(bool parIsEnabled);
    // False as soon as the fade starts, although IsMobileMainMenuShown stays true until it ends.
    // The menu button can therefore open the menu again in the middle of a fade.
    bool IsMobileMainMenuOpen() const { return IsMobileMainMenuShown() && !mobileMainMenuSequence.IsActive(); }
    void SetMenuDot(QQuickItem* parDot, bool parIsShown);
    void SetFriendDots(bool parIsShown);

    // May be called repeatedly; it does nothing without an account or once one is bound.
    void BindAccount();
    void UpdateAccountFields(const Account& parAccount);
    void UpdateAccountBlueBoxesField(const AccountChest& parChests);
    void UpdateFriendAccountOnSetEvent();
    void UpdateOnlineFriendCount();

    // Null until GetAccountLayout is first called, so reach the badge through that method.
    AccountLayout* accountLayout = nullptr;
    // The running fade of the menu; whether it is active tells an open menu from a closing one.
    engine::Tween mobileMainMenuSequence;
    /// The context of the subscriptions to single friends.
    std::unique_ptr<QObject> friendListener;
    // Stops ResetToMode from subscribing a second time while the bar is enabled; cleared by
    // OnDisable.
    bool isAccountBound = false;
    // What the state asked for, kept while the open menu overrides the button itself.
    bool isBackButtonEnabled = false;
};

} // namespace Kestrom
