/*
 * Guides the player with a blocking hint prompt and with a guide who speaks in a bubble, either
 * for a set time or until clicked. Prompt and guide are each built at first use, then kept and
 * reused. Opening a hint raises the blocking panel and disables the emote menu, while a click runs
 * the callbacks waiting for it and gives the menu back. One speech shows at a time, because a new
 * one first goes through HideWendik, which clears the click, tween and timer of the last.
 */
#include "match_view/hud/hints/HintsLayout.h"

#include "data/localisation/Localise.h"
#include "engine/tween/Steps.h"
#include "match/IngameSceneLayout.h"
#include "match/QuorinGame.h"
#include "match_view/hud/IngameLayout.h"
#include "match_view/hud/hints/AttentionComponent.h"
#include "match_view/hud/hints/GuiGamePrompt.h"

namespace Kestrom {

HintsLayout* HintsLayout::Current() {
    // The result is null both when no host is current and when the current host is of another
    // kind.
    return dynamic_cast<HintsLayout*>(IngameDialogHost::Current());
}

void HintsLayout::OnCreate() {
    engine::Subscribe(blockingHintSpeechPanel, &Clickable::onClick, this, &HintsLayout::OnBlockingHintSpeechPanelClick);
    HideBlockingPanel();
}

void HintsLayout::OnDestroy() {
    wendikSequence.Kill();
}

void HintsLayout::Initialise() {
    HideBlockingPanel();
    engine::SetActive(generalHintGuiGamePrompt, false);
    HideWendik();
}

QQuickItem* HintsLayout::GeneralHintPrompt() const {
    // Only guided matches show it, so it is made at the first ask; made hidden, it changes nothing that is seen.
    return &const_cast<HintsLayout*>(this)->Prompt();
}

bool HintsLayout::IsGeneralHintShown() const {
    // In Qt isVisible is also false while an ancestor is hidden, so an active prompt in a hidden
    // layer does not count as shown.
    return generalHintGuiGamePrompt && generalHintGuiGamePrompt->isVisible();
}

GuiGamePrompt& HintsLayout::Prompt() {
    if (!generalHintGuiGamePrompt)
        generalHintGuiGamePrompt =
            engine::GetComponent<GuiGamePrompt>(engine::Require(generalHintPlace, "general hint place").Make());
    return engine::Require(generalHintGuiGamePrompt, "general hint prompt");
}

void HintsLayout::OpenGeneralHint(const QString& parText, const QString& parImageName) {
    GuiGamePrompt& locPrompt = Prompt();
    locPrompt.SetActive(true);
    locPrompt.SetHint(parImageName);
    // Text and picture exclude each other: when a picture is named, the text dock is hidden and
    // parText goes unused.
    engine::SetActive(locPrompt.textHintDock, parImageName.isEmpty());
    if (parImageName.isEmpty())
        locPrompt.SetText(parText);
    ShowBlockingPanel();
    if (IngameLayout* locDisplay = Display())
        locDisplay->DisableEmoteMenu();
}

// Takes the hint down without running the callbacks in onBlockingHintSpeechPanel, which are for a
// click.
void HintsLayout::CloseGeneralHint() {
    if (generalHintGuiGamePrompt) {
        generalHintGuiGamePrompt->SetActive(false);
        generalHintGuiGamePrompt->SetHint({});
    }
    HideBlockingPanel();
    ReleaseEmoteMenu();
}

void HintsLayout::SetClickCatcherActive(bool parIsActive) {
    if (QuorinGame* locGame = IngameSceneLayout::GetQuorinGame())
        parIsActive ? locGame->ShowHackClickCatcher() : locGame->HideHackClickCatcher();
}

void HintsLayout::OnBlockingHintSpeechPanelClick() {
    // Emptied before the run, so a callback can register callbacks for the next hint without
    // losing them, and a second click does not run the old ones again.
    const Callbacks locPending = std::exchange(onBlockingHintSpeechPanel, {});
    locPending.Run();
    ReleaseEmoteMenu();
}

IngameLayout* HintsLayout::Display() {
    const IngameSceneLayout* locScene = IngameSceneLayout::GetIngameSceneLayout();
    return locScene ? locScene->GetIngameGui() : nullptr;
}

void HintsLayout::ReleaseEmoteMenu() {
    if (IngameLayout* locDisplay = Display(); locDisplay && locDisplay->AreEmotesEnabled())
        locDisplay->EnableEmoteMenu();
}

void HintsLayout::DisplayWendikSpeech(const QString& parTextKey, int parLifetime) {
    constexpr double POP_SECONDS = 0.5;
    constexpr double SHRINK_SECONDS = 0.7;
    if (!wendikHelper) {
        QQuickItem* locGuide = engine::InstantiateItem(&engine::Require(wendikTemplate, "guide template"),
                                                       &engine::Require(wendikHelperDock, "guide dock"));
        engine::SetActive(locGuide, false);
        wendikHelper = &engine::Require(engine::GetComponent<AttentionComponent>(locGuide), "guide's attention");
    }
    QQuickItem* locGuide = wendikHelper->Item();
    // Without this, the timer of a previous speech would still run and could hide the new one
    // early.
    HideWendik();

    TextHint* locBubble = wendikHelper->GetSpeech();
    locBubble->SetText(Localise(parTextKey));
    locBubble->SetActive(true);
    wendikHelper->SetTargetTransform(locGuide);
    if (parLifetime <= 0)
        wendikClick = engine::Subscribe(locBubble, &TextHint::OnMouseDownEvent, this, &HintsLayout::HideWendik);
    else
        hideRoutine = StartRoutine(HideWendikAfterLifetime(parLifetime));

    engine::SetActive(locGuide, true);
    // A speech that ran out its time left the guide shrunk towards scale 0.
    locGuide->setScale(1);
    if (auto* locSpeech = qobject_cast<TextSpeech*>(locBubble))
        locSpeech->Speak();
    // With a lifetime of 5 the pop takes 0.5 s, the wait 3.8 s and the shrink 0.7 s, which ends as
    // the timer of HideWendikAfterLifetime does. Below 1.2 s the wait is 0 and the timer cuts the
    // shrink short.
    engine::Timeline locSequence;
    locSequence.Append(
        engine::tween::PunchScale(locGuide, {0.22f, 0.22f, 0.22f}, POP_SECONDS, 8, 1).SetEase(engine::Ease::OutQuad));
    // A guide who waits for a click must stay where the player can click him.
    if (parLifetime > 0)
        locSequence.AppendInterval(std::max(0.0, parLifetime - POP_SECONDS - SHRINK_SECONDS))
            .Append(engine::tween::Scale(locGuide, 0, SHRINK_SECONDS).SetEase(engine::Ease::InQuint));
    wendikSequence = locSequence;
}

bool HintsLayout::IsWendikSpeechDisplayed() const {
    return wendikHelper && wendikHelper->Item() && wendikHelper->Item()->isVisible();
}

void HintsLayout::HideWendik() {
    disconnect(std::exchange(wendikClick, {}));
    std::exchange(wendikSequence, {}).Kill();
    if (wendikHelper)
        engine::SetActive(wendikHelper->Item(), false);
    hideRoutine.Stop();
}

engine::Routine HintsLayout::HideWendikAfterLifetime(int parLifetime) {
    co_await engine::Seconds{static_cast<double>(parLifetime)};
    HideWendik();
}

} // namespace Kestrom
