#pragma once

#include "engine/text/Label.h"
#include "signin/welcome/AccountRecoveryLayout.h"
#include "ui/kit/Dropdown.h"
#include "ui/kit/MobileFriendlyTextInput.h"
#include "ui/kit/Toggle.h"
#include "ui/notices/ErrorPanelLayout.h"

namespace Kestrom {

/// The sign-in screen, and the only place that opens the world connection. It offers three ways in: the stored
/// token, a name and password, or a new guest account.
class WelcomeLayout : public engine::Node {
    Q_OBJECT
    QML_ELEMENT

    LINK(QQuickItem, tokenConnectionPanel);
    LINK(engine::Label, tokenConnectionUserNameText);
    LINK(Kestrom::QuorinButtonDock, tokenLoginButton);
    LINK(Kestrom::QuorinButtonDock, connectWithAnotherAccountButton);

    LINK(QQuickItem, firstConnectionPanel);
    LINK(QQuickItem, preLoginPanelMobile);
    LINK(Kestrom::QuorinButtonDock, newAccountButtonMobile);
    LINK(Kestrom::QuorinButtonDock, alreadyHaveAnAccountButton);
    LINK(Kestrom::QuorinButtonDock, backToGreetingButton);
    LINK(QQuickItem, loginPanel);
    LINK(Kestrom::MobileFriendlyTextInput, userNameInputField);
    LINK(Kestrom::MobileFriendlyTextInput, passwordInputField);
    LINK(Kestrom::QuorinButtonDock, firstConnectionLoginButton);
    LINK(Kestrom::QuorinButtonDock, helpButton);
    LINK(Kestrom::QuorinButtonDock, leaveLoginButton);
    LINK(Kestrom::AccountRecoveryLayout, accountRecoveryLayout);
    LINK(Kestrom::QuorinButtonDock, backToLoginButton);

    /// Only in debug mode.
    LINK(QQuickItem, classicLoginPanel);
    LINK(Kestrom::MobileFriendlyTextInput, serverIpInputField);

    LINK(Kestrom::QuorinButtonDock, exitButton);
    LINK(Kestrom::QuorinButtonDock, discordLinkButton);
    LINK(Kestrom::Toggle, backgroundAnimationToggle);
    LINK(Kestrom::Dropdown, languageDropdown);
    LINK(Kestrom::ErrorPanelLayout, errorPanelLayout);

    LINK(QQuickItem, updateVersionModalPanel);
    LINK(engine::Label, updateVersionText);
    LINK(Kestrom::QuorinButtonDock, outdatedVersionButton);
    LINK(QQuickItem, maintenaceStatusMessagePanel);
    LINK(engine::Label, maintenaceStatusText);
    LINK(Kestrom::QuorinButtonDock, maintenaceVersionButton);
    LINK(QQuickItem, serverStatusMessagePanel);
    LINK(engine::Label, serverStatusText);

public:
    static constexpr double SERVER_STATUS_REFRESH_SECONDS = 20;
    /// The setting that holds the address lookup's endpoint.
    static constexpr const char* IP_SERVER_URL = "ipServerUrl";

    /// The greeting of the stored account, or else the first choice.
    void ShowEntryPanel();
    /// The form if the first choice is bypassed, else that choice.
    void ShowFirstConnectionPanel(bool parBypassMobilePrescreen);
    void HideFirstConnectionPanel() { engine::SetActive(firstConnectionPanel, false); }
    void ShowHelp() { ShowOnly(accountRecoveryLayout); }
    void ShowUpdateVersionScreen();

    /// Signs in with the stored token.
    void OnTokenLoginButton();
    /// Whether a sign-in or sign-up is on its way and the player is told to wait.
    bool IsAttemptWaiting() const;
    /// The server has answered, so the player may try again.
    void EndAttempt();
    /// Ends the attempt with this error.
    void Refuse(const QString& parText);
    /// Stops everything that the screen does, for good.
    void OnSignedIn();

protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnFirstFrame() override;
    void OnFrame() override;

private:
    /// As markup; none without a token to sign in with.
    static std::optional<QString> StoredAccountName();

    void ConnectControls();
    void OnExitButton();
    void OnConnectWithAnotherAccountButton();
    void OnHelpButton();
    void OnDiscordButton();
    void OnBackgroundAnimationChange(bool parIsOn);
    void ShowOnly(QQuickItem* parPanel);
    void OnLanguageChanged(int parLanguageIndex);

    // Signing in: WelcomeSignIn.cpp
    void OnFirstConnectionLoginButton();
    void OnNewAccountButton();
    void StartAttempt(engine::Routine parAttempt);
    void RefuseUnreachable();
    engine::Routine SignInWithPassword(QString parUserName, QString parPassword);
    engine::Routine SignInWithToken();
    engine::Routine SignUp();
    engine::Routine AwaitAnswer();
    engine::Routine InitialiseWorldConnection();
    void SendTokenSignInMessage();
    void SendSignUpMessage();
    void AppendClientParameters();

    // The side services: WelcomeServices.cpp
    engine::Routine LookUpAddress();
    engine::Routine LoadServerStatus();

    engine::RoutineHandle attempt;
    bool isSignedIn = false;
    QString signInIp;
    QString signInCountry;
    int currentLanguageIndex = 0;
};

} // namespace Kestrom
