#pragma once

#include "engine/text/Label.h"
#include "ui/kit/MobileFriendlyTextInput.h"
#include "ui/notices/ErrorPanelLayout.h"
#include "ui/widgets/QuorinButtonDock.h"

namespace Kestrom {

/// Asks for a user name. Its caller decides what is sent, and it stays open until the server has accepted that.
class AskUserNamePrompt : public engine::Node {
    Q_OBJECT
    QML_ELEMENT

    FIELD(QColor, promptBackgroundColor, 0, 0, 0, 128);
    LINK(engine::Label, title);
    LINK(Kestrom::MobileFriendlyTextInput, userNameInputField);
    LINK(Kestrom::QuorinButtonDock, validateUserNameButton);
    LINK(Kestrom::QuorinButtonDock, cancelUserNameButton);
    LINK(Kestrom::ErrorPanelLayout, errorMessageLayout);

public:
    using ConfirmAction = std::function<void(const QString& parUserName)>;

    /// Both texts are already localised. Without a confirmation message no question is asked.
    void Display(const QString& parTitle, const QString& parConfirmMessage, bool parCanCancel,
                 ConfirmAction parOnConfirmAction, std::function<void()> parOnSuccessAction);
    void SetOnConfirmCallback(ConfirmAction parAction) { onConfirmAction = std::move(parAction); }
    void SetOnSuccessCallback(std::function<void()> parAction) { onSuccessAction = std::move(parAction); }

    void OnSetUserNameSuccess();
    void OnSetUserNameFail(const QString& parLocalisedErrorMessage);

protected:
    void OnCreate() override;
    void OnFrame() override;

private:
    void OnValidateUserNameButton();
    void OnCancelUserNameButton() { SetActive(false); }
    void ConfirmUserName();
    /// A "no" to the confirmation leaves the prompt as it is, so the name can be changed.
    static void CancelPrompt() {}

    QString confirmMessage;
    ConfirmAction onConfirmAction;
    std::function<void()> onSuccessAction;
};

} // namespace Kestrom
