/*
 * Drives the bar's buttons, its full and reduced forms, and the folding menu of small screens.
 * Clicks on navigation buttons fold the menu and pass a message to the game state manager, which
 * decides what happens next. ResetToMode picks the form and makes the buttons usable again, so any
 * disabling has to come after it. The back button depends on both the menu and a remembered
 * enabled flag, which is why several methods here write its state.
 */
#include "home/top_bar/TopBarLayout.h"

#include "app/screens/GameStateManager.h"
#include "economy/daily/DailyQuestLayout.h"
#include "economy/market/GemPurchasePanelLayout.h"
#include "engine/tween/Steps.h"
#include "modes/matchmaking/GameSearchingLayout.h"
#include "ui/GuiManager.h"
#include "ui/options/SettingsLayout.h"
#include "ui/small_screen/MobileFriendlyTransformManager.h"
#include "ui/widgets/AccountLayout.h"

namespace Kestrom {
namespace {

constexpr double MENU_FADE_DURATION = 0.3;

} // namespace

TopBarLayout& TopBarLayout::Get() {
    return engine::Require(GuiManager::Get().GetTopBarGui(), "top bar");
}

// The full, reduced and mobile versions of a button share one handler, so a change to a handler
// affects each form of the bar.
void TopBarLayout::OnCreate() {
    homeButton->AddClickListener(this, &TopBarLayout::OnHomeButton);
    mobileHomeButton->AddClickListener(this, &TopBarLayout::OnHomeButton);
    playButton->AddClickListener(this, &TopBarLayout::OnPlayButton);
    shopButton->AddClickListener(this, &TopBarLayout::OnShopButton);
    collectionButton->AddClickListener(this, &TopBarLayout::OnCollectionButton);
    chestButton->AddClickListener(this, &TopBarLayout::OnChestButton);
    buyMoreGemsButton->AddClickListener(this, &TopBarLayout::OnBuyMoreGemsButton);
    backButton->AddClickListener(this, &TopBarLayout::OnBackButton);
    reducedBackButton->AddClickListener(this, &TopBarLayout::OnBackButton);
    settingsButton->AddClickListener(this, &TopBarLayout::OnSettingsButton);
    reducedSettingsButton->AddClickListener(this, &TopBarLayout::OnSettingsButton);
    friendsButton->AddClickListener(this, &TopBarLayout::OnFriendsButton);
    reducedFriendsButton->AddClickListener(this, &TopBarLayout::OnFriendsButton);
    dailyQuestButton->AddClickListener(this, &TopBarLayout::OnDailyQuestButton);
    mobileMenuButton->AddClickListener(this, &TopBarLayout::OnMobileMenuButton);
    // Escape does what the back button that the player sees does.
    GuiManager::Get().AddEscapeTaker(GuiManager::EscapeTaker::BACK_BUTTON, this, [this] {
        const auto locIsUsable = [](const QuorinButtonDock* parButton) {
            return parButton && parButton->isVisible() && parButton->interactable;
        };
        // Escape is declined when the bar is hidden, or when the menu is closed and neither back
        // button can be pressed.
        if (!isVisible() || !(IsMobileMainMenuOpen() || locIsUsable(backButton) || locIsUsable(reducedBackButton)))
            return false;
        OnBackButton();
        return true;
    });
}

// The menu starts to fold before the message goes out, so it does not stay open over the next
// screen.
void TopBarLayout::Navigate(MessageType parMessage) {
    HideMobileMainMenu();
    GameStateManager::Get().HandleMessage(parMessage);
}

// The click subscription is made in the same branch as the badge, so repeated calls do not add a
// second one.
AccountLayout* TopBarLayout::GetAccountLayout() {
    if (!accountLayout) {
        accountLayout = engine::Instantiate<AccountLayout>(GuiManager::Get().accountLayoutTemplate, accountEmblemDock);
        engine::Subscribe(accountLayout, &AccountLayout::onClick, this, &TopBarLayout::OnProfileButton);
    }
    return accountLayout;
}

GameSearchingLayout* TopBarLayout::GetGameSearchingLayout() const {
    return gameSearchingLayout;
}

// Leaves one of the four bars active, chosen by mode and screen size: reduced on a small screen
// gives reducedTopBarMobile. Buttons that an earlier state disabled become usable again.
void TopBarLayout::ResetToMode(bool parIsReduced) {
    const bool locIsMobile = MobileFriendlyTransformManager::IsMobile();
    engine::SetActive(fullTopBar, !parIsReduced && !locIsMobile);
    engine::SetActive(fullTopBarMobile, !parIsReduced && locIsMobile);
    engine::SetActive(reducedTopBar, parIsReduced && !locIsMobile);
    engine::SetActive(reducedTopBarMobile, parIsReduced && locIsMobile);
    // The menu goes away at once here, so a fade still under way is stopped first.
    mobileMainMenuSequence.Kill();
    engine::SetActive(mobileMainMenu, false);
    RefreshMobileMainMenuNotification();

    ShowBackButton();
    EnableBackButton();
    EnableMobileMenuButton();
    EnableChestButton();
    EnableCollectionButton();
    EnableFriendsButton();
    EnableHomeButton();
    EnablePlayButton();
    EnableSettingsButton();
    EnableShopButton();
    EnableProfileButton();
    engine::SetParent(gameSearchingLayout, parIsReduced ? gameSearchingReducedDock : gameSearchingFullDock);

    // A player who signs in straight into a match has had the bar on screen since before there was an account.
    if (IsActiveAndEnabled())
        BindAccount();
}

// Read from the bars themselves rather than from a stored flag, so it holds even while a parent of
// the bar is hidden.
bool TopBarLayout::IsInReducedMode() const {
    return engine::IsActiveSelf(reducedTopBar) || engine::IsActiveSelf(reducedTopBarMobile);
}

void TopBarLayout::SetInteractable(std::initializer_list<QuorinButtonDock*> parButtons, bool parIsInteractable) {
    for (QuorinButtonDock* locButton : parButtons)
        locButton->interactable = parIsInteractable;
}

// Also hides the player's name on the badge; DisableProfileButton does not touch the name.
void TopBarLayout::EnableProfileButton() {
    GetAccountLayout()->EnableProfileButton();
    GetAccountLayout()->SetPlayerNameActive(false);
}

void TopBarLayout::DisableProfileButton() {
    GetAccountLayout()->DisableProfileButton();
}

// The flag is kept apart from `interactable` because the open menu makes the button usable for its
// own needs, and HideMobileMainMenu then restores the state from the flag. When disabled, the full
// button stays in place but cannot be pressed, while the reduced one disappears.
void TopBarLayout::SetBackButtonEnabled(bool parIsEnabled) {
    isBackButtonEnabled = parIsEnabled;
    backButton->interactable = parIsEnabled;
    reducedBackButton->SetActive(parIsEnabled);
}

void TopBarLayout::ShowBackButton() {
    if (MobileFriendlyTransformManager::IsMobile() && isBackButtonEnabled)
        backButton->interactable = true;
    else
        backButton->SetActive(true);
    reducedBackButton->SetActive(true);
}

void TopBarLayout::HideBackButton() {
    if (MobileFriendlyTransformManager::IsMobile())
        return DisableBackButton();
    backButton->SetActive(false);
    reducedBackButton->SetActive(false);
}

// The first that applies wins: an open menu folds, then subscribers of onBackButtonActions are
// told, and only without any does the game go back. A menu that is already fading does not count
// as open, so a press during the fade goes on to the other two.
void TopBarLayout::OnBackButton() {
    if (IsMobileMainMenuOpen())
        HideMobileMainMenu();
    else if (isSignalConnected(QMetaMethod::fromSignal(&TopBarLayout::onBackButtonActions)))
        emit onBackButtonActions();
    else
        GameStateManager::Get().HandleMessage(MessageType::GO_BACK);
}

void TopBarLayout::OnSettingsButton() {
    GuiManager::Get().GetSettingGui()->Toggle(IsInReducedMode());
}

void TopBarLayout::OnFriendsButton() {
    HideFriendsNotification();
    emit onFriendsButton();
}

void TopBarLayout::OnDailyQuestButton() {
    HideMobileMainMenu();
    if (DailyQuestMenuLayout* locMenu = GuiManager::Get().GetDailyQuestGui())
        locMenu->OnDailyQuestButton();
}

void TopBarLayout::OnBuyMoreGemsButton() {
    if (GemPurchasePanelLayout* locGems = GuiManager::Get().GetGemPurchasePanelLayout())
        locGems->Show(false, nullptr);
}

void TopBarLayout::OnMobileMenuButton() {
    if (IsMobileMainMenuOpen())
        HideMobileMainMenu();
    else
        ShowMobileMainMenu();
}

void TopBarLayout::ShowMobileMainMenu() {
    engine::SetActive(GuiManager::Get().dailyQuestMenuGui, false);
    // A fade still running would switch the menu off when it completes, so it is stopped before
    // the menu opens again.
    mobileMainMenuSequence.Kill();
    mobileMainMenu->setEnabled(true);
    // Switched off and on around the animator, so that the menu becomes active with its animator
    // already enabled.
    engine::SetActive(mobileMainMenu, false);
    mobileMainMenuAnimator->SetBehaviourEnabled(true);
    engine::SetActive(mobileMainMenu, true);
    engine::SetActive(mobileMenuNotification, false);
    // The back button folds the menu, so it must be usable even on a screen that disabled it.
    backButton->interactable = true;
}

// Does nothing when the menu is not active. A call during the fade stops that fade and starts a
// new one.
void TopBarLayout::HideMobileMainMenu() {
    if (!IsMobileMainMenuShown())
        return;
    mobileMainMenuAnimator->SetBehaviourEnabled(false);
    mobileMainMenuSequence.Kill();
    backButton->interactable = isBackButtonEnabled;
    // A disabled item takes no input in Qt Quick, so the entries cannot be pressed while they
    // fade. ShowMobileMainMenu enables it again.
    mobileMainMenu->setEnabled(false);
    mobileMainMenuSequence = engine::tween::Fade(mobileMainMenu, 0, MENU_FADE_DURATION).OnComplete(this, [this] {
        // The menu stays active until the fade ends; only then does its button get its dot back,
        // if one is due.
        engine::SetActive(mobileMainMenu, false);
        RefreshMobileMainMenuNotification();
    });
}

// The dot on the menu button sums up the annuity and daily quest dots: it is lit when at least one
// of them is.
void TopBarLayout::RefreshMobileMainMenuNotification() {
    engine::SetActive(mobileMenuNotification, engine::IsActiveSelf(annuityPendingNotificationPanel) ||
                                                  engine::IsActiveSelf(dailyQuestNotificationPanel));
}

void TopBarLayout::SetMenuDot(QQuickItem* parDot, bool parIsShown) {
    engine::SetActive(parDot, parIsShown);
    RefreshMobileMainMenuNotification();
}

void TopBarLayout::SetFriendDots(bool parIsShown) {
    engine::SetActive(friendNotificationPanel, parIsShown);
    engine::SetActive(reducedFriendNotificationPanel, parIsShown);
}

} // namespace Kestrom
