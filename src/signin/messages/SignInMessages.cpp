/*
 * Handles the answers to signing in and signing up, a sign-out ordered by the server, and texts
 * for the banner. The sign-in and sign-up handlers do nothing without the welcome screen, and they
 * keep the stored tokens in step with what the server accepted or refused. Notify works in two
 * steps: Initialize prepares the parameters, and ConcreteRun displays the text with them.
 */
#include "signin/messages/SignInMessages.h"

#include "data/cards/Card.h"
#include "data/store/DataManager.h"
#include "link/actions/MessageTable.h"
#include "link/net/account/AuthenticationManager.h"
#include "signin/ServerTexts.h"
#include "signin/welcome/WelcomeSceneLayout.h"
#include "ui/GuiManager.h"
#include "ui/notices/NotificationsLayout.h"

namespace Kestrom {
namespace {

using TokenType = AuthenticationManager::TokenType;

/// The guest token is sent whenever there is one, so that is the one that was refused.
void DropRefusedToken() {
    AuthenticationManager& locTokens = *AuthenticationManager::GetAuthenticationManager();
    // Read before DestroyToken, because both calls below depend on which token was there.
    const bool locWasGuest = locTokens.HasToken(TokenType::WEAK);
    locTokens.SetRegularOrValidated(locWasGuest);
    locTokens.DestroyToken(locWasGuest ? TokenType::WEAK : TokenType::STRONG);
}

// "CARD:12" gives the name of card 12. A part without the prefix, an id that does not parse and an
// unknown card all come back as they were.
QString GetParamValue(const QString& parPart) {
    const auto locId = parPart.startsWith("CARD:") ? engine::TryParse<int>(parPart.section(':', 1)) : std::nullopt;
    const Card* locCard = locId ? DataManager::Get().GetData<Card>(*locId) : nullptr;
    return locCard ? locCard->GetName() : parPart;
}

} // namespace

engine::Routine SignInFail::ConcreteRun() {
    WelcomeLayout* locWelcome = WelcomeSceneLayout::FindWelcomeLayout();
    if (!locWelcome)
        co_return;
    if (errorMessage == "BAD_CLIENT_VERSION")
        co_return locWelcome->ShowUpdateVersionScreen();
    // This case goes on to Refuse, so the player gets the sign-in panel and the reason as well.
    if (errorMessage == "TOKEN_INVALID") {
        DropRefusedToken();
        locWelcome->ShowFirstConnectionPanel(true);
    }
    locWelcome->Refuse(LocaliseFromServer(errorMessage, GivenOnly(userId)));
}

engine::Routine SignUpSuccess::ConcreteRun() {
    WelcomeLayout* locWelcome = WelcomeSceneLayout::FindWelcomeLayout();
    if (!locWelcome)
        co_return;
    // Checked before the tokens are touched, so a failure here leaves the old ones in place.
    if (token.isEmpty())
        throw engine::Failure("The new account came without a token");
    // If the strong token stayed, SettleTokens would find both at sign-in and destroy the new weak
    // one.
    AuthenticationManager::GetAuthenticationManager()->DestroyToken(TokenType::STRONG);
    AuthenticationManager::GetAuthenticationManager()->SetWeakToken(token);
    locWelcome->HideFirstConnectionPanel();
}

engine::Routine SignUpFail::ConcreteRun() {
    if (WelcomeLayout* locWelcome = WelcomeSceneLayout::FindWelcomeLayout()) {
        locWelcome->Refuse(LocaliseFromServer(errorMessage));
        locWelcome->ShowFirstConnectionPanel(false);
    }
    co_return;
}

engine::Routine SignOut::ConcreteRun() {
    co_return ApplicationManager::applicationManager->SignOut();
}

void Notify::Initialize() {
    // The first two parts are skipped, and a message with no more than those gives an empty list.
    messageParameters = parameters.mid(2);
    std::ranges::transform(messageParameters, messageParameters.begin(), GetParamValue);
}

engine::Routine Notify::ConcreteRun() {
    if (message.isEmpty())
        co_return;
    GuiManager::Get().notificationsLayout->DisplayMessage(LocaliseFromServer(message, messageParameters));
}

void RegisterSignInMessages(MessageTable& parTable) {
    parTable.Add<SignInSuccess>("$signInSuccess");
    parTable.Add<SignInFail>("$signInFail");
    parTable.Add<SignUpSuccess>("$signUpSuccess");
    parTable.Add<SignUpFail>("$signUpFail");
    parTable.Add<SignOut>("$signOut");
    parTable.Add<Notify>("$notify");
}

} // namespace Kestrom
