/*
 * Shows a blocking prompt as a text or a picture and takes the player's reaction to it. The two
 * answer buttons send their reply and then close along the same path as the confirmation, which
 * also lifts the blocking panel of HintsLayout and runs the callbacks waiting there. OnFrame
 * decides which buttons show from the match's current question.
 */
#include "match_view/hud/hints/GuiGamePrompt.h"

#include "match/IngameSceneLayout.h"
#include "match/QuorinGame.h"
#include "match/query/Query.h"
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
    // Prompt and panel are hidden before the callbacks run: a callback may open the next hint on
    // this same prompt, and hiding afterwards would take that hint away.
    SetActive(false);
    if (HintsLayout* locLayer = HintsLayout::Current()) {
        locLayer->HideBlockingPanel();
        locLayer->OnBlockingHintSpeechPanelClick();
    }
}

void GuiGamePrompt::SetHint(const QString& parImageName) {
    // An empty name hides the whole list. Without the isEmpty test, a picture that has no
    // objectName would match it.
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
    Answer(KEEP_REPLY);
}

void GuiGamePrompt::OnRedrawButton() {
    Answer(REDRAW_REPLY);
}

void GuiGamePrompt::Answer(int parGameReply) {
    SendGameReplyCommand(parGameReply);
    // Closed as a confirmation closes it: the blocking panel under it would hold the screen otherwise.
    OnGotItButton();
}

bool GuiGamePrompt::AreAnswersOffered() const {
    const QuorinGame* locGame = IngameSceneLayout::GetQuorinGame();
    const auto locQuery = locGame ? locGame->GetCurrentQuery() : nullptr;
    // Both replies must be valid: a question that takes 0 but not 1 leaves the confirmation button
    // in place.
    return isServerPrompt && locQuery && locQuery->IsReplyValid(KEEP_REPLY) && locQuery->IsReplyValid(REDRAW_REPLY);
}

void GuiGamePrompt::OnFrame() {
    // The question may come before the prompt or after it.
    const bool locOffersAnswers = AreAnswersOffered();
    engine::SetActive(okButton, locOffersAnswers);
    engine::SetActive(cancelButton, locOffersAnswers);
    engine::SetActive(gotItButton, !locOffersAnswers);
}

void GuiGamePrompt::SendGameReplyCommand(int parGameReply) {
    engine::Require(IngameSceneLayout::GetQuorinGame(), "match").SendGameReply(parGameReply);
}

} // namespace Kestrom
