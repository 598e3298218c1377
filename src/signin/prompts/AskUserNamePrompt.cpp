/*
 * Runs the dialog for choosing a user name. Display sets the texts and the two actions, a valid
 * name goes through an optional question to the confirm action, and the server's answer comes back
 * through OnSetUserNameSuccess or OnSetUserNameFail. The prompt itself sends nothing.
 */
#include "signin/prompts/AskUserNamePrompt.h"

#include "ui/GuiManager.h"
#include "ui/dialogs/DialogManager.h"

namespace Kestrom {

void AskUserNamePrompt::OnCreate() {
    validateUserNameButton->AddClickListener(this, &AskUserNamePrompt::OnValidateUserNameButton);
    engine::Subscribe(userNameInputField.get(), &MobileFriendlyTextInput::onKeyboardEnter, this,
                      &AskUserNamePrompt::OnValidateUserNameButton);
    cancelUserNameButton->AddClickListener(this, &AskUserNamePrompt::OnCancelUserNameButton);
    validateUserNameButton->interactable = false;
}

void AskUserNamePrompt::OnFrame() {
    const qsizetype locSize = userNameInputField->text->size();
    // Tests only the length, both limits included. CheckUsername decides at validation, which
    // Enter can reach while the button is off.
    validateUserNameButton->interactable =
        locSize >= GuiManager::MIN_USERNAME_LENGTH && locSize <= GuiManager::MAX_USERNAME_LENGTH;
}

void AskUserNamePrompt::Display(const QString& parTitle, const QString& parConfirmMessage, bool parCanCancel,
                                ConfirmAction parOnConfirmAction, std::function<void()> parOnSuccessAction) {
    title->SetText(parTitle);
    confirmMessage = parConfirmMessage;
    // Both actions are replaced each time, so none is left over from an earlier caller.
    SetOnConfirmCallback(std::move(parOnConfirmAction));
    SetOnSuccessCallback(std::move(parOnSuccessAction));
    cancelUserNameButton->SetActive(parCanCancel);
    errorMessageLayout->SetActive(false);
    SetActive(true);
    userNameInputField->Select();
}

void AskUserNamePrompt::OnValidateUserNameButton() {
    if (const QString locReason = GuiManager::CheckUsername(userNameInputField->text); !locReason.isEmpty())
        return OnSetUserNameFail(locReason);
    // Without a question the name goes to the confirm action at once.
    if (confirmMessage.isEmpty())
        return ConfirmUserName();
    // Typing must not change the name behind the question.
    userNameInputField->Deselect();
    GuiManager::Get().GetDialogManager()->ShowOkCancelPrompt(confirmMessage, {this, [this] { ConfirmUserName(); }},
                                                             &AskUserNamePrompt::CancelPrompt, promptBackgroundColor,
                                                             true);
}

void AskUserNamePrompt::ConfirmUserName() {
    // Calling an empty std::function would throw, so a prompt without an action does nothing.
    if (onConfirmAction)
        onConfirmAction(userNameInputField->text);
}

void AskUserNamePrompt::OnSetUserNameSuccess() {
    // Closed and emptied before the action runs; done afterwards, this would hide a prompt that
    // the action has just displayed again.
    SetActive(false);
    userNameInputField->text = QString();
    // A copy, since the action may display the prompt again.
    if (const auto locAction = onSuccessAction)
        locAction();
}

// The prompt stays open with the name still in it, for refusals found here as well as the
// server's.
void AskUserNamePrompt::OnSetUserNameFail(const QString& parLocalisedErrorMessage) {
    errorMessageLayout->DisplayErrorMessage(parLocalisedErrorMessage);
}

} // namespace Kestrom
