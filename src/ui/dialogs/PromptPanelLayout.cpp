#include "ui/dialogs/PromptPanelLayout.h"

#include "core/app/ApplicationManager.h"
#include "data/localisation/Localise.h"
#include "ui/kit/ControlSound.h"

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
    const Callback locCancelReplaced = std::exchange(onCancelButton, std::move(parOnNegative));
    isQuestion = !parNegativeKey.isEmpty();
    if (isQuestion) {
        onOkButton = std::move(parOnPositive);
    } else {
        onOkButton = {};
        onNoticesRead.Add(std::move(parOnPositive));
    }

    okPromptText->SetText(parIsRawText ? parMessage : Localise("PROMPT_" + parMessage.toUpper()));
    okButton->SetText(parPositiveKey);
    cancelButton->SetText(parNegativeKey);
    cancelButton->SetActive(isQuestion);
    SetActive(true);
    engine::SetActive(okPrompt, true);
    PlayControlSound("sounds/ui/open");

    if (ApplicationManager::applicationManager && ApplicationManager::applicationManager->IsAutoPlayEnabled())
        StartTimer(1, [this] { OnOkButton(); });
    locCancelReplaced.Run();
}

void PromptPanelLayout::OnCancelButton() {
    if (isQuestion)
        Answer(onCancelButton);
}

void PromptPanelLayout::Answer(Callback parAnswer) {
    const Callbacks locNotices = onNoticesRead;
    Clear();
    locNotices.Run();
    parAnswer.Run();
}

void PromptPanelLayout::Clear() {
    engine::SetActive(okPrompt, false);
    SetActive(false);
    isQuestion = false;
    onNoticesRead.Clear();
    onOkButton = onCancelButton = {};
}

void WorldHintLayout::ShowHint(const QString& parMessage) {
    if (IsActiveSelf())
        engine::Log::Warning("Hint prompt already in use!");
    hintText->SetText(parMessage);
    SetActive(true);
}

} // namespace Kestrom
