#include "match_view/hud/hints/GuiGamePrompt.h"

#include "match/IngameSceneLayout.h"
#include "match/QuorinGame.h"
#include "match_view/hud/hints/HintsLayout.h"

namespace Kestrom {

void GuiGamePrompt::OnCreate() {
    engine::SetActive(okButton, false);
    engine::SetActive(cancelButton, false);
    engine::Subscribe(okButton, &Clickable::onClick, this, &GuiGamePrompt::OnKeepButton);
    engine::Subscribe(cancelButton, &Clickable::onClick, this, &GuiGamePrompt::OnRedrawButton);
    if (gotItButton) {
        engine::SetActive(gotItButton, true);
        engine::Subscribe(gotItButton, &Clickable::onClick, this, &GuiGamePrompt::OnGotItButton);
    }
}

void GuiGamePrompt::OnGotItButton() {
    SetActive(false);
    if (HintsLayout* locLayer = HintsLayout::Current()) {
        locLayer->HideBlockingPanel();
        locLayer->OnBlockingHintSpeechPanelClick();
    }
}

void GuiGamePrompt::SetHint(const QString& parImageName) {
    for (QQuickItem* locImage : std::as_const(hintImages))
        engine::SetActive(locImage, !parImageName.isEmpty() && locImage->objectName() == parImageName);
}

bool GuiGamePrompt::HasHint(const QString& parImageName) const {
    return std::ranges::any_of(hintImages, [&](const QQuickItem* parImage) {
        return parImage && !parImageName.isEmpty() && parImage->objectName() == parImageName;
    });
}

void GuiGamePrompt::SetText(const QString& parText) {
    engine::Require(promptText, "text of the prompt").SetText(parText);
}

void GuiGamePrompt::OnKeepButton() {
    SendGameReplyCommand(0);
    SetActive(false);
}

void GuiGamePrompt::OnRedrawButton() {
    SendGameReplyCommand(1);
    SetActive(false);
}

void GuiGamePrompt::SendGameReplyCommand(int parGameReply) {
    engine::Require(IngameSceneLayout::GetQuorinGame(), "match").SendGameReply(parGameReply);
}

} // namespace Kestrom
