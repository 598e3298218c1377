#include "app/ApplicationManager.h"
#include "data/localisation/Localise.h"
#include "engine/platform/Platform.h"
#include "link/net/WorldNetworkManager.h"
#include "link/net/account/AuthenticationManager.h"
#include "signin/welcome/WelcomeLayout.h"
#include "ui/GuiManager.h"
#include "ui/small_screen/MobileFriendlyTransformManager.h"

namespace Kestrom {
namespace {

using TokenType = AuthenticationManager::TokenType;

AuthenticationManager& Tokens() {
    return *AuthenticationManager::GetAuthenticationManager();
}

WorldNetworkManager& World() {
    return *ApplicationManager::worldNetworkManager;
}

QQuickItem* QueuePanel() {
    return GuiManager::Get().connectionQueueProgressLayout;
}

bool HasAnyToken() {
    return Tokens().HasToken(TokenType::WEAK) || Tokens().HasToken(TokenType::STRONG);
}

/// Whether the world connection is there, or is being called back: a dropped stream that the connection calls back
/// resumes where it was, so whatever was asked on it is still answered.
bool IsWorldHeld() {
    return World().IsConnected() || World().IsReconnecting();
}

} // namespace

bool WelcomeLayout::IsAttemptWaiting() const {
    // The loading dialog gives up by itself after a while, and then the player may try again, on the same connection.
    return engine::IsActiveSelf(GuiManager::Get().loadingDialogGui) || engine::IsActiveSelf(QueuePanel());
}

void WelcomeLayout::StartAttempt(engine::Routine parAttempt) {
    // A second attempt beside the first would make a second guest, and lose the first one's token.
    if (IsAttemptWaiting() || isSignedIn || maintenaceStatusMessagePanel->isVisible())
        return;
    errorPanelLayout->SetActive(false);
    GuiManager::Get().ShowLoadingScreen();
    attempt.Stop();
    attempt = StartRoutine(std::move(parAttempt));
}

void WelcomeLayout::EndAttempt() {
    attempt.Stop();
    GuiManager::Get().HideLoadingScreen();
    engine::SetActive(QueuePanel(), false);
}

void WelcomeLayout::Refuse(const QString& parText) {
    EndAttempt();
    errorPanelLayout->DisplayErrorMessage(parText);
}

void WelcomeLayout::RefuseUnreachable() {
    if (!firstConnectionPanel->isVisible())
        ShowEntryPanel();
    Refuse(Localise("SERVER_UNREACHABLE"));
}

void WelcomeLayout::OnSignedIn() {
    isSignedIn = true;
    StopAllRoutines();
}

void WelcomeLayout::OnTokenLoginButton() {
    StartAttempt(SignInWithToken());
}

void WelcomeLayout::OnNewAccountButton() {
    StartAttempt(SignUp());
}

void WelcomeLayout::OnFirstConnectionLoginButton() {
    StartAttempt(SignInWithPassword(userNameInputField->text, passwordInputField->text));
}

engine::Routine WelcomeLayout::SignInWithPassword(QString parUserName, QString parPassword) {
    Tokens().SetPrefilledUsername(parUserName);
    parUserName = parUserName.trimmed();
    if (const QString locReason = GuiManager::CheckUsername(parUserName); !locReason.isEmpty())
        co_return Refuse(locReason);
    if (parPassword.size() < GuiManager::MIN_PASSWORD_LENGTH)
        co_return Refuse(Localise("PASSWORD_TOO_SHORT"));

    co_await Tokens().RefreshToken(parUserName, parPassword);
    if (Tokens().HasToken(TokenType::STRONG)) {
        Tokens().SetRegularOrValidated(true);
        Tokens().DestroyToken(TokenType::WEAK);
    }
    // A password that the token service could not even be asked about is not a wrong one.
    if (!HasAnyToken() && !Tokens().WasTokenRefused())
        co_return RefuseUnreachable();
    // Whether or not the request gave a token: a guest token kept on this device still signs in.
    co_await SignInWithToken();
}

engine::Routine WelcomeLayout::SignInWithToken() {
    World().serverIp = serverIpInputField->text->trimmed();
    co_await InitialiseWorldConnection();
    if (!World().isConnectionInitialised)
        co_return RefuseUnreachable();
    if (!HasAnyToken()) {
        ShowFirstConnectionPanel(true);
        co_return Refuse(Localise("WRONG_USER_ID_PASSWORD"));
    }
    SendTokenSignInMessage();
    co_await AwaitAnswer();
}

engine::Routine WelcomeLayout::SignUp() {
    co_await InitialiseWorldConnection();
    if (!World().isConnectionInitialised)
        co_return RefuseUnreachable();
    co_await Tokens().RequestAuthSessionTicket([this] { SendSignUpMessage(); });
    co_await AwaitAnswer();
}

engine::Routine WelcomeLayout::AwaitAnswer() {
    // However long the answer takes, it comes as long as the connection holds: every answer ends this routine.
    while (IsWorldHeld())
        co_await engine::NextFrame{};
    RefuseUnreachable();
}

engine::Routine WelcomeLayout::InitialiseWorldConnection() {
    if (!World().IsConnected()) {
        World().serverIp = serverIpInputField->text->trimmed();
        engine::Prefs().SetString(NetworkManager::SERVER_IP_PREFERENCE_ID, World().serverIp);
        co_await World().Connect();
    }
    // No limit of its own: the loading dialog tells the player when it has been long.
    while (IsWorldHeld() && !World().isConnectionInitialised)
        co_await engine::NextFrame{};
}

void WelcomeLayout::SendTokenSignInMessage() {
    const bool locIsGuest = Tokens().HasToken(TokenType::WEAK);
    World().AppendParameter(locIsGuest ? "weakToken" : "token",
                            Tokens().GetEncodedToken(locIsGuest ? TokenType::WEAK : TokenType::STRONG));
    AppendClientParameters();
    World().SendEncryptedCommand("signIn");
}

void WelcomeLayout::SendSignUpMessage() {
    AppendClientParameters();
    World().SendCommand("signUp");
}

void WelcomeLayout::AppendClientParameters() {
    World().AppendParameter("clientVersion", ApplicationManager::applicationManager->GetBuildVersionNumber());
    World().AppendParameter("platform", engine::ThisDevice().facts.platformName);
    World().AppendParameter("isMobile", MobileFriendlyTransformManager::IsMobile());
    World().AppendParameter("ip", signInIp);
    World().AppendParameter("country", signInCountry);
    World().AppendParameter("nonce", World().accountConnectionNonce);
}

} // namespace Kestrom
