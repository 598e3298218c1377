#pragma once

#include "core/signin/prompts/EmailPasswordGenericPrompt.h"
#include "engine/text/Label.h"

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
    /// Opens again if it has closed meanwhile, since the account still has no password.
    void OnPasswordRefused(const QString& parLocalisedErrorMessage);
    void ClosePrompt();

protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnValidateButton() override;
    void Close() override;

private:
    void OnHomeScreen();
    /// A "no" to leaving as a guest keeps the prompt open.
    static void CancelGuestMode() {}

    /// The digest that the server was last given, unless it refused it.
    QString sentPassword;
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
