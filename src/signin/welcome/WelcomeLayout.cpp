#include "signin/welcome/WelcomeLayout.h"

#include "app/ApplicationManager.h"
#include "app/Configuration.h"
#include "data/localisation/LocalisationManager.h"
#include "engine/input/Input.h"
#include "engine/platform/Platform.h"
#include "engine/text/Markup.h"
#include "link/net/WorldNetworkManager.h"
#include "link/net/account/AuthenticationManager.h"
#include "signin/EventTrackingManager.h"
#include "ui/GuiManager.h"
#include "ui/options/OptionsLayout.h"
#include "ui/sound/SoundManager.h"

namespace Kestrom {

using engine::Subscribe;
using TokenType = AuthenticationManager::TokenType;

void WelcomeLayout::OnCreate() {
    const ApplicationManager& locRoot = *ApplicationManager::applicationManager;
    ConnectControls();
    GuiManager::Get().HideLoadingScreen();

    const QString locDefaultIp = ApplicationManager::worldNetworkManager->defaultServerIp;
    if (!locRoot.isInDebugMode)
        engine::Prefs().SetString(NetworkManager::SERVER_IP_PREFERENCE_ID, locDefaultIp);
    serverIpInputField->text = engine::Prefs().GetString(NetworkManager::SERVER_IP_PREFERENCE_ID, locDefaultIp);
    engine::SetActive(classicLoginPanel, locRoot.isInDebugMode);
    engine::SetActive(discordLinkButton, !Configuration::Current().Text(ApplicationManager::DISCORD_URL).isEmpty());
    ShowEntryPanel();

    if (locRoot.isInFullErrorReportMode)
        engine::Log::Warning("Welcome");
    ApplicationManager::soundManager->PlayTheme();

    // A device language that is not offered is played in the first one.
    currentLanguageIndex = std::max(0, ApplicationManager::localisationManager->GetSystemLanguageIndex());
    languageDropdown->options = LocalisationManager::GetAvailableLanguagesWithNativeNames();
    languageDropdown->value = currentLanguageIndex;
}

void WelcomeLayout::ConnectControls() {
    for (QuorinButtonDock* locButton : {exitButton, outdatedVersionButton, maintenaceVersionButton})
        locButton->AddClickListener(this, &WelcomeLayout::OnExitButton);
    for (QuorinButtonDock* locButton : {backToLoginButton, alreadyHaveAnAccountButton})
        locButton->AddClickListener(this, [this] { ShowFirstConnectionPanel(true); });
    for (QuorinButtonDock* locButton : {connectWithAnotherAccountButton, leaveLoginButton})
        locButton->AddClickListener(this, &WelcomeLayout::OnConnectWithAnotherAccountButton);
    backToGreetingButton->AddClickListener(this, &WelcomeLayout::ShowEntryPanel);
    helpButton->AddClickListener(this, &WelcomeLayout::OnHelpButton);
    tokenLoginButton->AddClickListener(this, &WelcomeLayout::OnTokenLoginButton);
    firstConnectionLoginButton->AddClickListener(this, &WelcomeLayout::OnFirstConnectionLoginButton);
    newAccountButtonMobile->AddClickListener(this, &WelcomeLayout::OnNewAccountButton);
    discordLinkButton->AddClickListener(this, &WelcomeLayout::OnDiscordButton);

    for (MobileFriendlyTextInput* locField : {userNameInputField, passwordInputField})
        Subscribe(locField, &MobileFriendlyTextInput::onKeyboardEnter, this,
                  &WelcomeLayout::OnFirstConnectionLoginButton);
    Subscribe(backgroundAnimationToggle.get(), &Toggle::onValueChanged, this,
              &WelcomeLayout::OnBackgroundAnimationChange);
    Subscribe(languageDropdown.get(), &Dropdown::onValueChanged, this, &WelcomeLayout::OnLanguageChanged);
}

void WelcomeLayout::OnExitButton() {
    ApplicationManager::applicationManager->Exit();
}

void WelcomeLayout::OnConnectWithAnotherAccountButton() {
    ShowFirstConnectionPanel(false);
}

void WelcomeLayout::OnHelpButton() {
    ShowHelp();
}

void WelcomeLayout::OnDiscordButton() {
    engine::ThisDevice().OpenLink(Configuration::Current().Text(ApplicationManager::DISCORD_URL));
}

void WelcomeLayout::OnBackgroundAnimationChange(bool parIsOn) {
    OptionsLayout::SetIsBackgroundAnimationEnabled(parIsOn);
}

void WelcomeLayout::OnEnable() {
    StartRoutine(LookUpAddress());
    backgroundAnimationToggle->SetIsOnWithoutNotify(OptionsLayout::GetIsBackgroundAnimationEnabled());
}

void WelcomeLayout::OnFirstFrame() {
    StartRoutine(LoadServerStatus());
    ApplicationManager::eventTrackingManager->TrackScreenVisitEvent(EventTrackingManager::ScreenType::WELCOME_SCREEN);
}

void WelcomeLayout::OnFrame() {
    // Lets the game's own staff in during maintenance.
    const engine::Input& locInput = engine::Input::Get();
    if (locInput.IsKeyHeld(Qt::Key_Control) && locInput.IsKeyHeld(Qt::Key_Alt) && locInput.IsKeyUp(Qt::Key_H))
        engine::SetActive(maintenaceStatusMessagePanel, false);
}

void WelcomeLayout::ShowOnly(QQuickItem* parPanel) {
    for (QQuickItem* locPanel : QList<QQuickItem*>{tokenConnectionPanel, firstConnectionPanel, accountRecoveryLayout})
        engine::SetActive(locPanel, locPanel == parPanel);
}

std::optional<QString> WelcomeLayout::StoredAccountName() {
    const AuthenticationManager& locTokens = *AuthenticationManager::GetAuthenticationManager();
    const bool locIsNamed = locTokens.IsRegularOrValidated();
    if (!locTokens.HasToken(locIsNamed ? TokenType::STRONG : TokenType::WEAK))
        return std::nullopt;
    return locIsNamed ? engine::markup::Escape(locTokens.GetTokenUserName()) : Localise("GUEST_ACCOUNT_NAME");
}

void WelcomeLayout::ShowEntryPanel() {
    const std::optional<QString> locName = StoredAccountName();
    if (!locName)
        return ShowFirstConnectionPanel(false);
    tokenConnectionUserNameText->SetText(Localise("HELLO_TOKEN", *locName));
    ShowOnly(tokenConnectionPanel);
}

void WelcomeLayout::ShowFirstConnectionPanel(bool parBypassMobilePrescreen) {
    ShowOnly(firstConnectionPanel);
    engine::SetActive(loginPanel, parBypassMobilePrescreen);
    engine::SetActive(preLoginPanelMobile, !parBypassMobilePrescreen);
    engine::SetActive(backToGreetingButton, StoredAccountName().has_value());
    userNameInputField->text = AuthenticationManager::GetAuthenticationManager()->GetPrefilledUsername();
    passwordInputField->text = QString();
    if (parBypassMobilePrescreen)
        (userNameInputField->text->isEmpty() ? userNameInputField : passwordInputField)->Select();
}

void WelcomeLayout::ShowUpdateVersionScreen() {
    EndAttempt();
    ShowOnly(nullptr);
    updateVersionText->SetText(Localise("UPDATE_VERSION_OUTDATED"));
    engine::SetActive(updateVersionModalPanel, true);
}

void WelcomeLayout::OnLanguageChanged(int parLanguageIndex) {
    if (std::exchange(currentLanguageIndex, parLanguageIndex) == parLanguageIndex)
        return;
    ApplicationManager::localisationManager->ChangeLanguageByIndex(parLanguageIndex);
    ApplicationManager::applicationManager->SignOut();
}

} // namespace Kestrom
