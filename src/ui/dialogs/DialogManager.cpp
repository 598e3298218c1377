/*
 * Routes requests for prompts, backdrops and bubbles to the panels that show them, and lets
 * routines wait until a panel has closed. Notices and questions go to a `PromptPanelLayout`, which
 * keeps their callbacks until the answer. The general hint belongs to the match's display instead:
 * its callbacks wait in the current `IngameDialogHost`, and `isPromptShowed` must follow its
 * opening and dismissal.
 */
#include "ui/dialogs/DialogManager.h"

#include "data/localisation/Localise.h"
#include "engine/time/FrameLoop.h"
#include "ui/GuiManager.h"
#include "ui/dialogs/IngameDialogHost.h"

namespace Kestrom {
namespace {

// The pointer is guarded, so the wait also ends when the panel is destroyed. A hidden panel ends
// it at once, so show the panel first.
engine::Routine WaitWhileShown(QPointer<QQuickItem> parPanel) {
    while (parPanel && parPanel->isVisible())
        co_await engine::NextFrame{};
}

// The limit is a point in real time: 5 seconds begun at 100 end with the first frame at 105 or
// later. A bubble hidden or destroyed before that ends the routine early.
engine::Routine HideAfter(QPointer<TextHint> parBubble, int parSeconds) {
    const double locEnd = engine::FrameLoop::Get().RealTime() + parSeconds;
    while (parBubble && parBubble->IsActiveSelf() && engine::FrameLoop::Get().RealTime() < locEnd)
        co_await engine::NextFrame{};
    engine::SetActive(parBubble, false);
}

} // namespace

void DialogManager::OnCreate() {
    engine::Subscribe(genericModalBackground, &Clickable::onClick, this, &DialogManager::OnGenericModalBackground);
}

void DialogManager::ShowOkPrompt(const QString& parMessage, Callback parOnOk, bool parIsRawText) {
    ShowOkPrompt(parMessage, std::move(parOnOk), GetDefaultBackgroundColor(), parIsRawText);
}

void DialogManager::ShowOkPrompt(const QString& parMessage, Callback parOnOk, QColor parBackdrop, bool parIsRawText) {
    ShowOkPrompt(parMessage, promptPanelLayout, std::move(parOnOk), parBackdrop, parIsRawText);
}

void DialogManager::ShowOkPrompt(const QString& parMessage, PromptPanelLayout* parPanel, Callback parOnOk,
                                 QColor parBackdrop, bool parIsRawText) {
    engine::Require(parPanel, "prompt panel").backdropColor = parBackdrop;
    parPanel->ShowOkPrompt(parMessage, std::move(parOnOk), parIsRawText);
}

engine::Routine DialogManager::ShowOkPromptRoutine(QString parMessage, PromptPanelLayout* parPanel, Callback parOnOk,
                                                   bool parIsRawText) {
    ShowOkPrompt(parMessage, parPanel, parOnOk, GetDefaultBackgroundColor(), parIsRawText);
    co_await WaitWhileShown(parPanel);
}

void DialogManager::ShowOkCancelPrompt(const QString& parMessage, Callback parOnOk, Callback parOnCancel,
                                       QColor parBackdrop, bool parIsRawText) {
    // Without the panel neither callback runs and the interface is not reset.
    if (!promptPanelLayout)
        return;
    promptPanelLayout->backdropColor = parBackdrop;
    GuiManager::Get().ResetUi();
    promptPanelLayout->ShowOkCancelPrompt(parMessage, std::move(parOnOk), std::move(parOnCancel), parIsRawText);
}

void DialogManager::ShowAcceptRefusePrompt(const QString& parMessage, Callback parOnAccept, Callback parOnRefuse) {
    GuiManager::Get().ResetUi();
    promptPanelLayout->ShowAcceptRefusePrompt(parMessage, std::move(parOnAccept), std::move(parOnRefuse));
}

engine::Routine DialogManager::ShowHintRoutine(QString parMessage) {
    hintPanelLayout->ShowHint(parMessage);
    co_await WaitWhileShown(hintPanelLayout.get());
}

void DialogManager::ShowGenericModalBackground(Callback parOnClick) {
    onGenericModalBackground.Add(std::move(parOnClick));
    SetGenericModalBackgroundActive(true);
}

// The backdrop is not counted: one call takes it down, however often it was shown.
void DialogManager::HideGenericModalBacground(const QObject* parOwner) {
    onGenericModalBackground.Remove(parOwner);
    SetGenericModalBackgroundActive(false);
}

// Runs the same callbacks as a mouse click. Nothing here hides the backdrop, so a callback has to
// do that.
bool DialogManager::ClickGenericModalBackground() {
    if (!genericModalBackground || !genericModalBackground->isVisible())
        return false;
    onGenericModalBackground.Run();
    return true;
}

void DialogManager::SetGenericModalBackgroundActive(bool parIsActive) {
    engine::SetActive(genericModalBackground, parIsActive);
    if (IngameDialogHost* locHost = IngameDialogHost::Current())
        locHost->SetClickCatcherActive(parIsActive);
}

void DialogManager::ShowTutorialModalBackground() {
    engine::SetActive(tutorialModalBackground, true);
    // Each showing starts from the default colour, so another colour must be set after this call.
    SetTutorialModalBackgroundColor(defaultTutorialModalBackgroundColor);
}

void DialogManager::SetTutorialModalBackgroundColor(QColor parColor) {
    tutorialModalBackground->setProperty("color", parColor);
}

void DialogManager::ShowMessage(const DialogMessage& parMessage) {
    TextHint* locBubble = parMessage.dialogTextLayout;
    // The general hint takes only the text; the lifetime and the click option are not used on this
    // path. With neither a bubble nor a game prompt, the `Require` below fails.
    if (!locBubble && parMessage.guiGamePrompt)
        return ShowGeneralHintPrompt(parMessage.text);
    engine::Require(locBubble, "bubble for " + parMessage.text).SetActive(true);
    if (const IngameDialogHost* locHost = IngameDialogHost::Current();
        locHost && locHost->GeneralHintPrompt() == locBubble)
        return;

    locBubble->SetText(Localise(parMessage.text));
    // A reused bubble drops its old click and timer first. With a 5 second message at 0 and a 10
    // second one at 3, the old timer would otherwise hide the second at 5 instead of 13.
    disconnect(locBubble->hideOnClick);
    locBubble->lifetime.Stop();
    if (parMessage.hideOnClick)
        locBubble->hideOnClick =
            engine::Subscribe(locBubble, &TextHint::OnMouseDownEvent, this, &DialogManager::HideMessage);
    if (parMessage.lifetime != 0)
        locBubble->lifetime = StartRoutine(HideAfter(locBubble, parMessage.lifetime));
}

void DialogManager::HideIngamePrompts() {
    IngameDialogHost* locHost = IngameDialogHost::Current();
    // The list is taken out of the host before it runs, because `DismissGeneralPrompt`, one of its
    // entries, clears the host's list.
    const Callbacks locPending = locHost ? std::exchange(locHost->onBlockingHintSpeechPanel, {}) : Callbacks();
    locPending.Run();
    // Still true when no host is left to hold the callbacks; the flag is reset here then.
    if (isPromptShowed)
        DismissGeneralPrompt();
}

void DialogManager::ShowGeneralHintPrompt(const QString& parKey, Callback parOnConfirm) {
    OpenGeneralPrompt(Localise(parKey), {}, std::move(parOnConfirm));
}

void DialogManager::OpenGeneralPrompt(const QString& parText, const QString& parImageName, Callback parOnConfirm) {
    IngameDialogHost& locHost = engine::Require(IngameDialogHost::Current(), "heads-up display");
    locHost.OpenGeneralHint(parText, parImageName);
    locHost.onBlockingHintSpeechPanel.Add(std::move(parOnConfirm));
    // Added for every prompt, so that confirming closes it even when the caller gave no callback.
    locHost.onBlockingHintSpeechPanel.Add({this, [this] { DismissGeneralPrompt(); }});
    isPromptShowed = true;
}

// Drops the confirm callbacks without running them; `HideIngamePrompts` runs them first.
void DialogManager::DismissGeneralPrompt() {
    isPromptShowed = false;
    if (IngameDialogHost* locHost = IngameDialogHost::Current()) {
        locHost->CloseGeneralHint();
        locHost->onBlockingHintSpeechPanel.Clear();
    }
}

} // namespace Kestrom
