#pragma once

#include "engine/text/Label.h"
#include "signin/prompts/EmailPasswordGenericPrompt.h"

namespace Kestrom {

/// Asks a guest for a password, and for an e-mail address if they like.
class AskAccountInfoPrompt : public EmailPasswordGenericPrompt {
    Q_OBJECT
    QML_ELEMENT

    LINK(engine::Label, infoText);
    LINK(Kestrom::MobileFriendlyTextInput, passwordInputField);
    LINK(Kestrom::MobileFriendlyTextInput, passwordConfirmInputField);
    LINK(Kestrom::QuorinButtonDock, laterButton);

public:
    void ClosePrompt();
    /// After an error the prompt can be left only by getting through it.
    void OnError(const QString& parLocalisedErrorMessage) override;

protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnValidateButton() override;

private:
    void OnHomeScreen();
    /// A "no" to leaving as a guest keeps the prompt open.
    static void CancelGuestMode() {}

    /// The password goes once for the life of the prompt, whatever is typed afterwards.
    bool passwordChanged = false;
};

/// Asks a named account for the e-mail address that validates it.
class AskEmailPrompt : public EmailPasswordGenericPrompt {
    Q_OBJECT
    QML_ELEMENT

    LINK(Kestrom::QuorinButtonDock, skipButton);

protected:
    void OnCreate() override;
    void OnFrame() override;
    void OnValidateButton() override;

private:
    void OnSkipButton() { Close(); }
};

/// The registration form, for a server that gives out no guest accounts.
class ContainmentModeSignUpPrompt : public EmailPasswordGenericPrompt {
    Q_OBJECT
    QML_ELEMENT

    LINK(Kestrom::MobileFriendlyTextInput, userNameInputField);
    LINK(Kestrom::MobileFriendlyTextInput, passwordInputField);
    LINK(Kestrom::MobileFriendlyTextInput, passwordConfirmInputField);
    LINK(Kestrom::QuorinButtonDock, backButton);

protected:
    void OnCreate() override;
    void OnFrame() override;
    void OnValidateButton() override;
    /// Leads to the sign-in form.
    void Close() override;
};

} // namespace Kestrom
