/*
 * Holds three forms built on EmailPasswordGenericPrompt: one for a guest's password, one for an
 * e-mail address and one for registration. Each OnValidateButton checks the input first, and a
 * failed check shows its reason through OnError and sends nothing. A request that needs an answer
 * goes through WaitForAnswer, which locks the form until a message or the timer ends the wait.
 */
#include "signin/prompts/AccountPrompts.h"

#include "data/Utils.h"
#include "data/localisation/Localise.h"
#include "data/records/Account.h"
#include "data/store/DataManager.h"
#include "engine/input/Input.h"
#include "engine/text/Markup.h"
#include "link/net/WorldNetworkManager.h"
#include "signin/welcome/WelcomeSceneLayout.h"
#include "ui/GuiManager.h"
#include "ui/dialogs/DialogManager.h"

namespace Kestrom {
namespace {

// Parameters that the caller has appended before go with the same command, which is how the
// registration form adds its name and address.
void SendWithPassword(const QString& parCommand, const QString& parDigest) {
    WorldNetworkManager& locWorld = *ApplicationManager::worldNetworkManager;
    locWorld.AppendParameter("password", parDigest);
    locWorld.AppendParameter("nonce", locWorld.accountConnectionNonce);
    locWorld.SendEncryptedCommand(parCommand);
}

} // namespace

void AskAccountInfoPrompt::OnCreate() {
    EmailPasswordGenericPrompt::OnCreate();
    laterButton->AddClickListener(this, &AskAccountInfoPrompt::OnHomeScreen);
}

void AskAccountInfoPrompt::OnEnable() {
    EmailPasswordGenericPrompt::OnEnable();
    if (Account* locAccount = DataManager::Get().GetYouAccount()) {
        // Set as soon as the prompt is shown, not when it is filled in.
        locAccount->hasSeenAccountInfoPrompt = true;
        infoText->SetText(Localise("PROMPT_ACCOUNT_INFO_HELP_TEXT", engine::markup::Escape(locAccount->GetUserName())));
    }
}

void AskAccountInfoPrompt::OnValidateButton() {
    if (!CheckPassword(*passwordInputField, *passwordConfirmInputField))
        return;
    // The address is optional: a blank one skips the check and the request, and the prompt closes
    // once the password is sent.
    const bool locHasEmail = !Email().isEmpty();
    if (locHasEmail && !CheckEmail())
        return;
    // The exchange returns the old value. The first valid click gets false and sends the password;
    // a second one, after a refused address, gets true and sends only the address.
    if (!std::exchange(passwordChanged, true))
        SendWithPassword("changePassword", Utils::ComputeSha1Hash(passwordInputField->text));
    if (locHasEmail)
        RequestActivationCode();
    else
        SetActive(false);
}

void AskAccountInfoPrompt::OnError(const QString& parLocalisedErrorMessage) {
    // The base makes all buttons usable again, so the later button has to be switched off after
    // it. OnEnable gives it back when the prompt is next shown.
    EmailPasswordGenericPrompt::OnError(parLocalisedErrorMessage);
    laterButton->interactable = false;
}

void AskAccountInfoPrompt::OnHomeScreen() {
    const Account* locAccount = DataManager::Get().GetYouAccount();
    // The question is asked only of a player fresh from the prologue; otherwise the prompt closes
    // at once.
    if (!locAccount || !locAccount->hasJustFinishedThePrologue)
        return ClosePrompt();
    GuiManager::Get().GetDialogManager()->ShowOkCancelPrompt("GUEST_MODE_CONFIRM", {this, [this] { ClosePrompt(); }},
                                                             &AskAccountInfoPrompt::CancelGuestMode);
}

void AskAccountInfoPrompt::ClosePrompt() {
    SetActive(false);
    if (Account* locAccount = DataManager::Get().GetYouAccount())
        locAccount->hasJustFinishedThePrologue = false;
}

void AskEmailPrompt::OnCreate() {
    EmailPasswordGenericPrompt::OnCreate();
    skipButton->AddClickListener(this, &AskEmailPrompt::OnSkipButton);
}

void AskEmailPrompt::OnFrame() {
    // This overwrites the button's state each frame, so it has to include the field's. Otherwise a
    // valid address would unlock the button while an answer is awaited.
    validateButton->interactable = emailInputField->interactable && IsEmailValid();
}

void AskEmailPrompt::OnValidateButton() {
    // Checked again, because Enter in the field gets here without the button.
    if (CheckEmail())
        RequestActivationCode();
}

void ContainmentModeSignUpPrompt::OnCreate() {
    // Enter is taken each frame, wherever the keyboard is, so the fields must not submit too.
    validateButton->AddClickListener(this, &ContainmentModeSignUpPrompt::OnValidateButton);
    backButton->AddClickListener(this, &ContainmentModeSignUpPrompt::Close);
}

void ContainmentModeSignUpPrompt::OnFrame() {
    const engine::Input& locInput = engine::Input::Get();
    // WaitForAnswer switches the button off, so Enter cannot send the form a second time during
    // the wait.
    if (validateButton->interactable && (locInput.IsKeyDown(Qt::Key_Return) || locInput.IsKeyDown(Qt::Key_Enter)))
        OnValidateButton();
}

void ContainmentModeSignUpPrompt::OnValidateButton() {
    if (!CheckPassword(*passwordInputField, *passwordConfirmInputField))
        return;
    if (const QString locReason = GuiManager::CheckUsername(userNameInputField->text); !locReason.isEmpty())
        return OnError(locReason);
    WaitForAnswer();
    ApplicationManager::worldNetworkManager->AppendParameter("userName", *userNameInputField->text);
    ApplicationManager::worldNetworkManager->AppendParameter("email", *emailInputField->text);
    SendWithPassword("containmentRegistration", Utils::ComputeSha1Hash(passwordInputField->text));
}

// Runs for the back button and also for the OK after a successful registration, so both end at the
// sign-in panel.
void ContainmentModeSignUpPrompt::Close() {
    SetActive(false);
    if (WelcomeLayout* locWelcome = WelcomeSceneLayout::FindWelcomeLayout())
        locWelcome->ShowFirstConnectionPanel(true);
}

} // namespace Kestrom
