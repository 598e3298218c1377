#pragma once

#include "ui/kit/MobileFriendlyTextInput.h"
#include "ui/notices/ErrorPanelLayout.h"
#include "ui/widgets/QuorinButtonDock.h"

namespace Kestrom {

/// The base of the account forms that ask for an e-mail address or a password, and then wait for the server.
class EmailPasswordGenericPrompt : public engine::Node {
    Q_OBJECT
    QML_ANONYMOUS

    LINK(Kestrom::MobileFriendlyTextInput, emailInputField);
    LINK(Kestrom::QuorinButtonDock, validateButton);
    LINK(Kestrom::ErrorPanelLayout, errorMessageLayout);

public:
    /// Shows the text, and lets the player try again.
    virtual void OnError(const QString& parLocalisedErrorMessage);
    /// Tells the player, and closes on OK.
    void OnRequestActivationCodeSuccess();

protected:
    void OnCreate() override;
    /// While the form is shown, keys typed into it do not reach the chat window.
    void OnEnable() override;
    void OnDisable() override;
    virtual void OnValidateButton() = 0;
    virtual void Close() { SetActive(false); }

    /// Both show the reason when they answer false.
    bool CheckPassword(const MobileFriendlyTextInput& parPasswordField,
                       const MobileFriendlyTextInput& parConfirmPasswordField);
    bool CheckEmail();
    bool IsEmailValid() const;
    QString Email() const;

    void RequestActivationCode();
    /// Locks the form behind the loading dialog.
    void WaitForAnswer();
    void SetUsable(bool parIsUsable);

private:
    engine::RoutineHandle answerTimer;
};

} // namespace Kestrom
