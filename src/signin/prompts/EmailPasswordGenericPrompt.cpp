/*
 * Gives the e-mail and password forms their common behaviour: input checks, error display, and a
 * wait for the server that locks the form. WaitForAnswer shows the loading screen, disables the
 * fields and buttons and starts a timer. The wait ends in OnError, which unlocks the form, or in
 * OnRequestActivationCodeSuccess, which leads to Close.
 */
#include "signin/prompts/EmailPasswordGenericPrompt.h"

#include "app/ApplicationManager.h"
#include "data/localisation/Localise.h"
#include "link/net/WorldNetworkManager.h"
#include "ui/GuiManager.h"
#include "ui/dialogs/DialogManager.h"

namespace Kestrom {
namespace {

/// As long as the loading dialog stays.
constexpr double TIME_TO_ANSWER = 20;

// An empty result means that the password is accepted. The comparison comes first, so "abc"
// against an empty confirmation is a mismatch, while two empty fields give PASSWORD_MANDATORY.
// Both length limits are themselves allowed.
QString RefusalOf(const QString& parPassword, const QString& parConfirmation) {
    if (parPassword != parConfirmation)
        return Localise("PASSWORDS_DO_NOT_MATCH", GuiManager::MAX_PASSWORD_LENGTH);
    if (parPassword.isEmpty())
        return Localise("PASSWORD_MANDATORY", GuiManager::MAX_PASSWORD_LENGTH);
    if (parPassword.size() > GuiManager::MAX_PASSWORD_LENGTH)
        return Localise("PASSWORD_TOO_LONG", GuiManager::MAX_PASSWORD_LENGTH);
    return parPassword.size() < GuiManager::MIN_PASSWORD_LENGTH ? Localise("PASSWORD_TOO_SHORT") : QString();
}

} // namespace

void EmailPasswordGenericPrompt::OnCreate() {
    validateButton->AddClickListener(this, &EmailPasswordGenericPrompt::OnValidateButton);
    for (MobileFriendlyTextInput* locField : engine::GetComponentsInChildren<MobileFriendlyTextInput>(this, true))
        engine::Subscribe(locField, &MobileFriendlyTextInput::onKeyboardEnter, this,
                          &EmailPasswordGenericPrompt::OnValidateButton);
}

// The lock taken here is released in OnDisable, so an override has to call this one to keep the
// two in balance.
void EmailPasswordGenericPrompt::OnEnable() {
    GuiManager::Get().TakeChatKeyReactionsLock();
    errorMessageLayout->SetActive(false);
    SetUsable(true);
    // Only password fields are emptied; an address typed earlier stays.
    for (MobileFriendlyTextInput* locField : engine::GetComponentsInChildren<MobileFriendlyTextInput>(this))
        if (locField->isPassword)
            locField->text = QString();
}

void EmailPasswordGenericPrompt::OnDisable() {
    GuiManager::Get().ReleaseChatKeyReactionsLock();
}

void EmailPasswordGenericPrompt::SetUsable(bool parIsUsable) {
    // Any change of usability ends the current wait, so an error that has been shown is not
    // followed by a late SERVER_UNREACHABLE.
    answerTimer.Stop();
    for (MobileFriendlyTextInput* locField : engine::GetComponentsInChildren<MobileFriendlyTextInput>(this, true))
        locField->interactable = parIsUsable;
    for (QuorinButtonDock* locButton : engine::GetComponentsInChildren<QuorinButtonDock>(this, true))
        locButton->interactable = parIsUsable;
}

void EmailPasswordGenericPrompt::WaitForAnswer() {
    GuiManager::Get().ShowLoadingScreen();
    SetUsable(false);
    // Started after SetUsable, which would stop it again.
    answerTimer = StartTimer(TIME_TO_ANSWER, [this] { OnError(Localise("SERVER_UNREACHABLE")); });
}

// Serves failed checks, refusals from the server and the timeout alike, so it also has to work
// when no loading screen is up.
void EmailPasswordGenericPrompt::OnError(const QString& parLocalisedErrorMessage) {
    GuiManager::Get().HideLoadingScreen();
    SetUsable(true);
    errorMessageLayout->DisplayErrorMessage(parLocalisedErrorMessage);
}

bool EmailPasswordGenericPrompt::CheckPassword(const MobileFriendlyTextInput& parPasswordField,
                                               const MobileFriendlyTextInput& parConfirmPasswordField) {
    const QString locRefusal = RefusalOf(parPasswordField.text, parConfirmPasswordField.text);
    if (!locRefusal.isEmpty())
        OnError(locRefusal);
    return locRefusal.isEmpty();
}

// Judges the trimmed address, the same text that RequestActivationCode sends.
bool EmailPasswordGenericPrompt::IsEmailValid() const {
    return GuiManager::IsValidEmail(Email());
}

QString EmailPasswordGenericPrompt::Email() const {
    // Blanks pasted around an address are no part of it.
    return emailInputField->text->trimmed();
}

bool EmailPasswordGenericPrompt::CheckEmail() {
    if (!IsEmailValid())
        OnError(Localise("MAIL_INVALID"));
    return IsEmailValid();
}

// Does not check the address itself; callers run CheckEmail first.
void EmailPasswordGenericPrompt::RequestActivationCode() {
    WaitForAnswer();
    ApplicationManager::worldNetworkManager->AppendParameter("email", Email());
    ApplicationManager::worldNetworkManager->SendEncryptedCommand("requestActivationCode");
}

void EmailPasswordGenericPrompt::OnRequestActivationCodeSuccess() {
    // Without this the timer would report SERVER_UNREACHABLE after 20 seconds, although the answer
    // had come. The fields stay locked behind the message.
    answerTimer.Stop();
    GuiManager::Get().GetDialogManager()->ShowOkPrompt(Localise("ACTIVATION_CODE_SENDING_SUCCESS"),
                                                       {this, [this] { Close(); }}, true);
}

} // namespace Kestrom
