/*
 * Fills, shows and answers a shared prompt panel, either as a notice with one button or as a
 * question with two. `ShowPrompt` stores the callbacks by kind, and `Answer` closes the panel
 * before it runs them. The keyboard focus is borrowed while the panel is up and handed back on
 * closing. `WorldHintLayout` only shows a hint text and takes no answer.
 */
#include "ui/dialogs/PromptPanelLayout.h"

#include "app/ApplicationManager.h"
#include "data/localisation/Localise.h"
#include "ui/kit/ControlSound.h"

#include <QQuickWindow>

namespace Kestrom {

void PromptPanelLayout::OnCreate() {
    okButton->AddClickListener(this, &PromptPanelLayout::OnOkButton);
    cancelButton->AddClickListener(this, &PromptPanelLayout::OnCancelButton);
}

void PromptPanelLayout::ShowOkPrompt(const QString& parMessage, Callback parOnOk, bool parIsRawText) {
    ShowPrompt(parMessage, std::move(parOnOk), {}, "PROMPT_TEXT_OK", {}, parIsRawText);
}

void PromptPanelLayout::ShowOkCancelPrompt(const QString& parMessage, Callback parOnOk, Callback parOnCancel,
                                           bool parIsRawText) {
    ShowPrompt(parMessage, std::move(parOnOk), std::move(parOnCancel), "PROMPT_TEXT_YES", "PROMPT_TEXT_NO",
               parIsRawText);
}

void PromptPanelLayout::ShowAcceptRefusePrompt(const QString& parMessage, Callback parOnAccept, Callback parOnRefuse) {
    ShowPrompt(parMessage, std::move(parOnAccept), std::move(parOnRefuse), "ACCEPT", "REFUSE", false);
}

void PromptPanelLayout::ShowPrompt(const QString& parMessage, Callback parOnPositive, Callback parOnNegative,
                                   const QString& parPositiveKey, const QString& parNegativeKey, bool parIsRawText) {
    if (IsActiveSelf())
        engine::Log::Warning("OkPrompt already in use!");
    // A prompt that refills the open panel joins its answers to those already there, so that one answer runs both.
    isQuestion = !parNegativeKey.isEmpty();
    if (isQuestion) {
        onOkButton.Add(std::move(parOnPositive));
        onCancelButton.Add(std::move(parOnNegative));
    } else {
        // Notices have a list of their own, which `Answer` runs whichever button's callbacks it
        // was given.
        onNoticesRead.Add(std::move(parOnPositive));
    }

    // Unless the text is raw, a message `quit_game` is looked up as `PROMPT_QUIT_GAME`.
    okPromptText->SetText(parIsRawText ? parMessage : Localise("PROMPT_" + parMessage.toUpper()));
    okButton->SetText(parPositiveKey);
    cancelButton->SetText(parNegativeKey);
    cancelButton->SetActive(isQuestion);
    SetActive(true);
    engine::SetActive(okPrompt, true);
    TakeKeyboard();
    PlayControlSound("sounds/ui/open");

    // With auto-play on, the timer answers OK, to questions too.
    if (ApplicationManager::applicationManager && ApplicationManager::applicationManager->IsAutoPlayEnabled())
        StartTimer(1, [this] { OnOkButton(); });
}

void PromptPanelLayout::keyPressEvent(QKeyEvent* parEvent) {
    const int locKey = parEvent->key();
    const bool locIsAnswer = locKey == Qt::Key_Return || locKey == Qt::Key_Enter || locKey == Qt::Key_Escape;
    if (!locIsAnswer)
        return parEvent->ignore();
    // A held key is swallowed, so that the Return which opened the prompt does not answer it as
    // well.
    if (parEvent->isAutoRepeat())
        return;
    if (locKey == Qt::Key_Escape && isQuestion)
        OnCancelButton();
    else
        OnOkButton();
}

void PromptPanelLayout::TakeKeyboard() {
    QQuickItem* locFocused = window() ? window()->activeFocusItem() : nullptr;
    // Refilling the open panel must not record the panel itself as the place to return the focus
    // to.
    if (locFocused == this || isAncestorOf(locFocused))
        return;
    focusBefore = locFocused;
    forceActiveFocus(Qt::PopupFocusReason);
}

void PromptPanelLayout::GiveKeyboardBack() {
    QQuickItem* locFocused = window() ? window()->activeFocusItem() : nullptr;
    // Focus that has since moved elsewhere is left there.
    if (locFocused != this && !isAncestorOf(locFocused))
        return;
    if (focusBefore && focusBefore->isVisible())
        focusBefore->forceActiveFocus(Qt::PopupFocusReason);
    else
        setFocus(false);
    focusBefore.clear();
}

void PromptPanelLayout::OnCancelButton() {
    // A notice cannot be cancelled, and closing resets `isQuestion`, so a second press does
    // nothing.
    if (isQuestion)
        Answer(onCancelButton);
}

// Works on copies, since `Clear` empties the lists. The callbacks run after closing, so one that
// opens another prompt finds the panel free, and its new callbacks are not cleared.
void PromptPanelLayout::Answer(Callbacks parAnswers) {
    const Callbacks locNotices = onNoticesRead;
    Clear();
    locNotices.Run();
    parAnswers.Run();
}

void PromptPanelLayout::Clear() {
    GiveKeyboardBack();
    engine::SetActive(okPrompt, false);
    SetActive(false);
    isQuestion = false;
    onNoticesRead.Clear();
    onOkButton.Clear();
    onCancelButton.Clear();
}

void WorldHintLayout::ShowHint(const QString& parMessage) {
    if (IsActiveSelf())
        engine::Log::Warning("Hint prompt already in use!");
    // The text is shown as given, without a lookup; a hint that is already up is replaced despite
    // the warning.
    hintText->SetText(parMessage);
    SetActive(true);
}

} // namespace Kestrom
