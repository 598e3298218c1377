/*
 * Carries out the server's answers to the account forms. The names registered at the bottom lead
 * to the classes, and each ConcreteRun brings its result to the welcome screen or to the prompt
 * that asked. No pointer to the screen is kept between messages: a handler that needs it looks it
 * up anew, and leaves it out when it is not loaded. Refusals turn their errorMessage key into a
 * text with LocaliseFromServer before showing it.
 */
#include "signin/messages/AccountMessages.h"

#include "data/localisation/Localise.h"
#include "engine/text/Markup.h"
#include "link/actions/MessageTable.h"
#include "link/net/account/AuthenticationManager.h"
#include "signin/ServerTexts.h"
#include "signin/prompts/AccountPrompts.h"
#include "signin/prompts/AskUserNamePrompt.h"
#include "signin/welcome/WelcomeSceneLayout.h"
#include "ui/GuiManager.h"
#include "ui/dialogs/DialogManager.h"

namespace Kestrom {
namespace {

GuiManager& Gui() {
    return GuiManager::Get();
}

/// The sign-in screen, if it is loaded, with its attempt ended.
WelcomeLayout* AnsweredWelcome() {
    // Calling this ends the attempt, so a handler that only wants to look for the screen uses
    // FindWelcomeLayout instead.
    WelcomeLayout* locWelcome = WelcomeSceneLayout::FindWelcomeLayout();
    if (locWelcome)
        locWelcome->EndAttempt();
    return locWelcome;
}

/// The screen may be gone by the time of the OK.
void TellOnWelcome(const QString& parText, void (*parOnOk)(WelcomeLayout&)) {
    // Only the function pointer is captured, so the action has to take the screen from its
    // argument.
    const auto locOnOk = [parOnOk] {
        if (WelcomeLayout* locWelcome = WelcomeSceneLayout::FindWelcomeLayout())
            parOnOk(*locWelcome);
    };
    Gui().GetDialogManager()->ShowOkPrompt(parText, locOnOk, true);
}

/// The form that asked for an activation code, if it is still shown.
EmailPasswordGenericPrompt* ShownEmailForm() {
    // The e-mail prompt is asked first and wins if both are shown. Null means that neither is, and
    // the callers then drop the answer.
    if (Gui().GetAskEmailPrompt()->IsActiveAndEnabled())
        return Gui().GetAskEmailPrompt();
    return Gui().GetAskAccountInfoPrompt()->IsActiveAndEnabled() ? Gui().GetAskAccountInfoPrompt() : nullptr;
}

} // namespace

engine::Routine BindingSuccess::ConcreteRun() {
    if (WelcomeLayout* locWelcome = AnsweredWelcome()) {
        locWelcome->HideFirstConnectionPanel();
        TellOnWelcome(Localise("BINDING_SUCCESS"), [](WelcomeLayout& parWelcome) { parWelcome.OnTokenLoginButton(); });
    }
    // Nothing here waits, but this statement makes the body a coroutine. Without it the function
    // would end without returning its Routine.
    co_return;
}

engine::Routine BindingFail::ConcreteRun() {
    if (WelcomeLayout* locWelcome = WelcomeSceneLayout::FindWelcomeLayout()) {
        locWelcome->ShowFirstConnectionPanel(true);
        // MUST_WAIT is the one refusal that passes min on; with other keys an empty string takes
        // its place.
        locWelcome->Refuse(LocaliseFromServer(errorMessage, GivenOnly(errorMessage == "MUST_WAIT" ? min : QString())));
    }
    co_return;
}

engine::Routine PasswordChangeSuccess::ConcreteRun() {
    Gui().HideLoadingScreen();
    // The name is stored even when the screen is not loaded, and before the OK below can bring up
    // the sign-in form.
    AuthenticationManager::GetAuthenticationManager()->SetPrefilledUsername(username);
    if (AnsweredWelcome())
        TellOnWelcome(Localise("PROMPT_PASSWORD_CHANGE_SUCCESS", engine::markup::Escape(username)),
                      [](WelcomeLayout& parWelcome) { parWelcome.ShowFirstConnectionPanel(true); });
    co_return;
}

engine::Routine PasswordChangeFail::ConcreteRun() {
    Gui().HideLoadingScreen();
    if (WelcomeLayout* locWelcome = WelcomeSceneLayout::FindWelcomeLayout()) {
        locWelcome->ShowHelp();
        locWelcome->Refuse(LocaliseFromServer(errorMessage));
    }
    co_return;
}

engine::Routine RequestActivationCodeSuccess::ConcreteRun() {
    // OnRequestActivationCodeSuccess leaves the loading screen of WaitForAnswer up, so it is
    // hidden here, even when no form is left to tell.
    Gui().HideLoadingScreen();
    if (EmailPasswordGenericPrompt* locForm = ShownEmailForm())
        locForm->OnRequestActivationCodeSuccess();
    co_return;
}

engine::Routine RequestActivationCodeFail::ConcreteRun() {
    Gui().HideLoadingScreen();
    // The default of -1 means that no number came, so it becomes an empty string, while 5 becomes
    // "5".
    if (EmailPasswordGenericPrompt* locForm = ShownEmailForm())
        locForm->OnError(LocaliseFromServer(errorMessage, GivenOnly(min == -1 ? QString() : QString::number(min))));
    co_return;
}

// The prompt closes itself and then runs the success action that its caller gave to Display.
engine::Routine SetUserNameSuccess::ConcreteRun() {
    co_return Gui().GetAskUserNamePrompt()->OnSetUserNameSuccess();
}

engine::Routine SetUserNameFail::ConcreteRun() {
    co_return Gui().GetAskUserNamePrompt()->OnSetUserNameFail(LocaliseFromServer(errorMessage, GivenOnly(size)));
}

engine::Routine ContainmentRegistrationSuccess::ConcreteRun() {
    Gui().HideLoadingScreen();
    co_return Gui().GetContainmentModeSignUpPrompt()->OnRequestActivationCodeSuccess();
}

// Unlike the success above, this needs no HideLoadingScreen of its own, since OnError does that
// and makes the form usable again.
engine::Routine ContainmentRegistrationFail::ConcreteRun() {
    co_return Gui().GetContainmentModeSignUpPrompt()->OnError(LocaliseFromServer(errorMessage));
}

engine::Routine ManualSignUpRequired::ConcreteRun() {
    if (WelcomeLayout* locWelcome = AnsweredWelcome()) {
        locWelcome->HideFirstConnectionPanel();
        // The way back is the form's own Close, which shows the first connection panel again.
        Gui().GetContainmentModeSignUpPrompt()->SetActive(true);
    }
    co_return;
}

// The strings are the message names, so they have to stay the same as the server's even if a class
// is renamed.
void RegisterAccountMessages(MessageTable& parTable) {
    parTable.Add<BindingSuccess>("$bindingSuccess");
    parTable.Add<BindingFail>("$bindingFail");
    parTable.Add<PasswordChangeSuccess>("$passwordChangeSuccess");
    parTable.Add<PasswordChangeFail>("$passwordChangeFail");
    parTable.Add<RequestActivationCodeSuccess>("$requestActivationCodeSuccess");
    parTable.Add<RequestActivationCodeFail>("$requestActivationCodeFail");
    parTable.Add<SetUserNameSuccess>("$setUserNameSuccess");
    parTable.Add<SetUserNameFail>("$setUserNameFail");
    parTable.Add<ContainmentRegistrationSuccess>("$containmentRegistrationSuccess");
    parTable.Add<ContainmentRegistrationFail>("$containmentRegistrationFail");
    parTable.Add<ManualSignUpRequired>("$manualSignUpRequired");
}

} // namespace Kestrom
