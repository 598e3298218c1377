#pragma once

#include "engine/text/Label.h"
#include "ui/Callbacks.h"
#include "ui/widgets/QuorinButtonDock.h"

namespace Kestrom {

/// A notice with one button, or a question with two. There is no queue: a new request refills the open panel and
/// adds its answers to those already there. A notice has nothing to refuse, so its callbacks run however the panel
/// is closed.
/// While it is open it has the keyboard: Return answers with the positive button, Escape with the negative one.
class PromptPanelLayout : public engine::Node {
    Q_OBJECT
    QML_ELEMENT

    LINK(QQuickItem, okPrompt);
    LINK(Kestrom::QuorinButtonDock, okButton);
    LINK(Kestrom::QuorinButtonDock, cancelButton);
    LINK(engine::Label, okPromptText);
    SHOWN(QColor, backdropColor, 0, 0, 0, 128);
    SHOWN(bool, isQuestion);

public:
    // A message that is not raw is shown through the key "PROMPT_" followed by it in upper case.
    void ShowOkPrompt(const QString& parMessage, Callback parOnOk, bool parIsRawText);
    void ShowOkCancelPrompt(const QString& parMessage, Callback parOnOk, Callback parOnCancel, bool parIsRawText);
    void ShowAcceptRefusePrompt(const QString& parMessage, Callback parOnAccept, Callback parOnRefuse);

    void OnOkButton() { Answer(onOkButton); }
    void OnCancelButton();
    /// Closes the panel without an answer.
    void Clear();

protected:
    void OnCreate() override;
    void keyPressEvent(QKeyEvent* parEvent) override;

private:
    void TakeKeyboard();
    void GiveKeyboardBack();
    /// Without a negative key it is a notice.
    void ShowPrompt(const QString& parMessage, Callback parOnPositive, Callback parOnNegative,
                    const QString& parPositiveKey, const QString& parNegativeKey, bool parIsRawText);
    /// By value, because the panel is cleared first: an answer may open the next prompt.
    void Answer(Callbacks parAnswers);

    Callbacks onNoticesRead;
    Callbacks onOkButton;
    Callbacks onCancelButton;
    QPointer<QQuickItem> focusBefore;
};

/// A hint with a "got it" button.
class WorldHintLayout : public engine::Node {
    Q_OBJECT
    QML_ELEMENT

    LINK(Kestrom::QuorinButtonDock, godItButton);
    LINK(engine::Label, hintText);

public:
    void ShowHint(const QString& parMessage);
    void Hide() { SetActive(false); }

protected:
    void OnCreate() override { godItButton->AddClickListener(this, &WorldHintLayout::Hide); }
};

} // namespace Kestrom
