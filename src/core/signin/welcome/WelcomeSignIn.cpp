/*
 * Runs the welcome screen's attempts to sign in: with a stored token, with a name and password, or
 * as a new account. StartAttempt admits one attempt at a time, and AskServer connects, sends the
 * message and waits for the answer. A password is first exchanged for a strong token, and then
 * takes the same path as a stored one. OnSignedIn stops all routines, while a failure goes through
 * Refuse, which ends the attempt and shows the reason.
 */
#include "core/app/ApplicationManager.h"
#include "core/net/WorldNetworkManager.h"
#include "core/net/account/AuthenticationManager.h"
#include "core/signin/welcome/WelcomeLayout.h"
#include "data/localisation/Localise.h"
#include "engine/platform/Platform.h"
#include "engine/time/FrameLoop.h"
#include "ui/GuiManager.h"
#include "ui/small_screen/MobileFriendlyTransformManager.h"

namespace Kestrom {
namespace {

using TokenType = AuthenticationManager::TokenType;

/// A little less than the loading dialog stays, so that the player is never left without a word.
constexpr double TIME_TO_ANSWER = 18;

AuthenticationManager& Tokens() {
    return *AuthenticationManager::GetAuthenticationManager();
}

WorldNetworkManager& World() {
    return *ApplicationManager::worldNetworkManager;
}

QQuickItem* QueuePanel() {
    return GuiManager::Get().connectionQueueProgressLayout;
}

/// Also ends when the connection drops or the server takes too long. Time in the login queue does not count.
engine::Routine WaitForServer(bool (*parHasAnswered)()) {
    for (double locWaited = 0; World().IsConnected() && !parHasAnswered() && locWaited < TIME_TO_ANSWER;) {
        co_await engine::NextFrame{};
        // The count returns to 0 while the queue panel is active. After 10 seconds of waiting and
        // a spell in the queue, the server again has the full 18 seconds.
        locWaited = engine::IsActiveSelf(QueuePanel()) ? 0 : locWaited + engine::FrameLoop::Get().DeltaTime();
    }
}

} // namespace

void WelcomeLayout::StartAttempt(engine::Routine parAttempt) {
    // A second attempt beside the first would make a second guest, and lose the first one's token.
    if (attempt.IsRunning() || isSignedIn || maintenaceStatusMessagePanel->isVisible())
        return;
    errorPanelLayout->SetActive(false);
    GuiManager::Get().ShowLoadingScreen();
    attempt = StartRoutine(std::move(parAttempt));
}

void WelcomeLayout::EndAttempt() {
    // Often called through Refuse from inside the very attempt that it stops, so an attempt does
    // nothing more after Refuse.
    attempt.Stop();
    GuiManager::Get().HideLoadingScreen();
    engine::SetActive(QueuePanel(), false);
}

void WelcomeLayout::Refuse(const QString& parText) {
    EndAttempt();
    errorPanelLayout->DisplayErrorMessage(parText);
}

void WelcomeLayout::RefuseCredentials() {
    ShowFirstConnectionPanel(true);
    Refuse(Localise("WRONG_USER_ID_PASSWORD"));
}

void WelcomeLayout::OnSignedIn() {
    isSignedIn = true;
    StopAllRoutines();
}

void WelcomeLayout::OnTokenLoginButton() {
    // With no token to send, the server is not asked, and the player is led straight to the
    // sign-in form.
    if (!Tokens().HasToken(TokenType::WEAK) && !Tokens().HasToken(TokenType::STRONG))
        return RefuseCredentials();
    StartAttempt(AskServer(&WelcomeLayout::SendTokenSignInMessage));
}

void WelcomeLayout::OnNewAccountButton() {
    StartAttempt(AskServer(&WelcomeLayout::SendSignUpMessage));
}

void WelcomeLayout::OnFirstConnectionLoginButton() {
    StartAttempt(SignInWithPassword(userNameInputField->text, passwordInputField->text));
}

// The texts are taken by value, since the coroutine outlives the call and still needs them after
// its first wait.
engine::Routine WelcomeLayout::SignInWithPassword(QString parUserName, QString parPassword) {
    // Kept as typed, before the checks, so that a refused name is remembered too.
    Tokens().SetPrefilledUsername(parUserName);
    parUserName = parUserName.trimmed();
    if (const QString locReason = GuiManager::CheckUsername(parUserName); !locReason.isEmpty())
        co_return Refuse(locReason);
    if (parPassword.size() < GuiManager::MIN_PASSWORD_LENGTH)
        co_return Refuse(Localise("PASSWORD_TOO_SHORT"));

    co_await Tokens().RefreshToken(parUserName, parPassword);
    // A refusal and an unreachable server both leave no strong token, so the refusal is tested
    // first to give the player the right reason.
    if (Tokens().WasTokenRefused())
        co_return RefuseCredentials();
    if (!Tokens().HasToken(TokenType::STRONG))
        co_return Refuse(Localise("SERVER_UNREACHABLE"));
    Tokens().SetRegularOrValidated(true);
    // SendTokenSignInMessage prefers a weak token when both are held, so one left here would sign
    // the player in as the guest again.
    Tokens().DestroyToken(TokenType::WEAK);
    co_await AskServer(&WelcomeLayout::SendTokenSignInMessage);
}

engine::Routine WelcomeLayout::AskServer(void (WelcomeLayout::*parSend)()) {
    co_await InitialiseWorldConnection();
    if (World().isConnectionInitialised) {
        (this->*parSend)();
        // Any answer stops this routine.
        co_await WaitForServer([] { return false; });
    }
    // A late answer must not meet the next attempt.
    if (World().IsConnected())
        World().StopListening();
    // A player who is filling in the sign-in form keeps it; otherwise the entry panel comes back.
    if (!firstConnectionPanel->isVisible())
        ShowEntryPanel();
    Refuse(Localise("SERVER_UNREACHABLE"));
}

engine::Routine WelcomeLayout::InitialiseWorldConnection() {
    // An open connection is used again, so an address changed in the field counts only for the
    // next connection.
    if (!World().IsConnected()) {
        World().serverIp = serverIpInputField->text->trimmed();
        engine::Prefs().SetString(NetworkManager::SERVER_IP_PREFERENCE_ID, World().serverIp);
        co_await World().Connect();
    }
    // May also end by a lost connection or by timeout, which is why AskServer tests
    // isConnectionInitialised afterwards.
    co_await WaitForServer([] { return World().isConnectionInitialised; });
}

void WelcomeLayout::SendTokenSignInMessage() {
    const bool locIsGuest = Tokens().HasToken(TokenType::WEAK);
    World().AppendParameter(locIsGuest ? "weakToken" : "token",
                            Tokens().GetEncodedToken(locIsGuest ? TokenType::WEAK : TokenType::STRONG));
    AppendClientParameters();
    World().SendEncryptedCommand("signIn");
}

void WelcomeLayout::SendSignUpMessage() {
    // The ticket is requested in a routine of its own, so AskServer begins its wait at once and
    // the time for the ticket counts towards it.
    StartRoutine(Tokens().RequestAuthSessionTicket([this] {
        AppendClientParameters();
        World().SendCommand("signUp");
    }));
}

// Adds to the command about to be sent, so it must be called before SendCommand or
// SendEncryptedCommand.
void WelcomeLayout::AppendClientParameters() {
    World().AppendParameter("clientVersion", ApplicationManager::applicationManager->GetBuildVersionNumber());
    World().AppendParameter("platform", engine::ThisDevice().facts.platformName);
    World().AppendParameter("isMobile", MobileFriendlyTransformManager::IsMobile());
    World().AppendParameter("ip", signInIp);
    World().AppendParameter("country", signInCountry);
    World().AppendParameter("nonce", World().accountConnectionNonce);
}

} // namespace Kestrom
