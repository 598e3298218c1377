/*
 * Shows and clears the texts and hint pictures of a guided match. `ResolveScriptTarget` turns the
 * target part of a line into an item, and `ShowText` places its text there or, when no target is
 * named, in the general prompt or the Wendik speech. `HideText` resolves its target the same way
 * and clears what hangs on it. Waiting is done by polling: a loop tests a flag or a panel and then
 * awaits the next frame, so `Next(0)` is reached only once the wait is over. Items are held in
 * `QPointer`, since they may be destroyed during such a wait.
 */
#include "match/script/TextLines.h"

#include "engine/time/FrameLoop.h"
#include "match/IngameSceneLayout.h"
#include "match/QuorinGame.h"
#include "match/entities/GameCard.h"
#include "match/entities/NaturalAbility.h"
#include "match/entities/Player.h"
#include "match_view/fx/FxManager.h"
#include "match_view/hud/IngameLayout.h"
#include "match_view/hud/NaturalAbilitiesGuiLayout.h"
#include "match_view/hud/hints/AttentionComponent.h"
#include "match_view/hud/hints/GuiGamePrompt.h"
#include "match_view/hud/hints/HintsLayout.h"
#include "match_view/hud/hints/VisibleElementsManager.h"
#include "ui/GuiManager.h"
#include "ui/dialogs/DialogManager.h"

namespace Kestrom {
namespace {

using engine::Routine;
using TextType = DialogMessage::TextType;

DialogManager& Dialogs() {
    return engine::Require(GuiManager::Get().GetDialogManager(), "dialog manager");
}

HintsLayout& Hints() {
    return engine::Require(HintsLayout::Current(), "hint layer");
}

// What stands for a card on the board, if it stands there.
QQuickItem* BoardTokenOf(QQuickItem* parTarget) {
    const auto* locCard = qobject_cast<GameCard*>(parTarget);
    return locCard ? locCard->SeparateToken() : nullptr;
}

void HideBubblesOf(QQuickItem* parElement) {
    if (AttentionComponent* locAttention = AttentionComponent::Find(parElement))
        locAttention->HideTextPanels();
}

// Case does not matter, so "hint" and "HINT" both give `HINT`. `ShowText` calls this before it
// touches the display, so an unknown name fails with nothing shown.
TextType ParseTextType(const QString& parName) {
    static const QMap<QString, TextType> TYPES{
        {"HINT", TextType::HINT},    {"SPEECH", TextType::SPEECH}, {"OBJECTIVE", TextType::OBJECTIVE},
        {"AWARD", TextType::AWARD},  {"TIP", TextType::TIP},       {"WENDIKSPEECH", TextType::WENDIKSPEECH},
        {"PROMPT", TextType::PROMPT}};
    const auto locType = TYPES.constFind(parName.toUpper());
    if (locType == TYPES.cend())
        throw engine::Failure("No kind of text is named " + parName);
    return *locType;
}

} // namespace

// Whatever reads as a number is taken as an entity id: "12" is looked up in the match,
// "questerQuorinPool" among the display elements. A display element with a purely numeric name
// could not be reached.
QQuickItem* ResolveScriptTarget(const QString& parTarget) {
    if (parTarget.isEmpty())
        return nullptr;
    if (const std::optional<int> locId = engine::TryParse<int>(parTarget))
        return &RequireGame().RequireEntity(*locId);
    return engine::Require(IngameSceneLayout::Get().GetVisibleElementsManager(), "display elements")
        .GetElement(parTarget);
}

Routine ShowText::ConcreteRun() {
    target = parameters.value(1);
    text = Parameter(2);
    textType = ParseTextType(Parameter(3));
    // Only "1" switches a flag on. A missing or empty part leaves it off, just as a missing
    // lifetime becomes 0.
    hideOnTargetClick = parameters.value(4) == "1";
    lifetime = parameters.value(5).isEmpty() ? 0 : Parameter<int>(5);
    blockDuringLifetime = parameters.value(6) == "1";
    targetObject = ResolveScriptTarget(target);
    // The panel goes up before the wait below, so it already covers the time in which an earlier
    // prompt is still open.
    if (!targetObject)
        Hints().ShowBlockingPanel();

    QuorinGame& locGame = RequireGame();
    locGame.fxManager->PlayFx(locGame.fxManager->hintFxTemplate);
    // One prompt is shown at a time. Many frames may pass here, and `targetObject` turns null if
    // its item is destroyed meanwhile.
    while (Dialogs().isPromptShowed)
        co_await engine::NextFrame{};

    // A null item has two meanings after the wait, and the target part tells them apart. With a
    // name in it the item was lost, and the line fails instead of showing a text meant for one
    // item in the general prompt.
    if (targetObject)
        co_await ShowOnTarget();
    else if (!target.isEmpty())
        throw engine::Failure("The target of the text is gone: " + target);
    else
        co_await ShowWithoutTarget();
    co_await Next(0);
}

// The Wendik speech holds up the queue only when `blockDuringLifetime` is set. The general prompt
// is waited for whatever that flag says, and takes no lifetime.
Routine ShowText::ShowWithoutTarget() {
    if (textType == TextType::WENDIKSPEECH) {
        IngameLayout& locDisplay = engine::Require(IngameSceneLayout::Get().GetIngameGui(), "heads-up display");
        locDisplay.DisplayWendikSpeech(text, lifetime);
        // `ConcreteRun` raised this panel because there was no target, but the speech is shown
        // without it.
        Hints().HideBlockingPanel();
        while (blockDuringLifetime && locDisplay.IsWendikSpeechDisplayed())
            co_await engine::NextFrame{};
        co_return;
    }
    Dialogs().ShowGeneralHintPrompt(text);
    while (Dialogs().isPromptShowed)
        co_await engine::NextFrame{};
}

Routine ShowText::ShowOnTarget() {
    HideBubblesOf(targetObject);
    // Answering with the card or with its token clears the text.
    QList<QPointer<GameEntity>> locAnswers{qobject_cast<GameEntity*>(targetObject.get())};
    // For a card that stands on the board the text moves to its token. Old bubbles are cleared on
    // both, and both count as answers, as the player may respond with either.
    if (QQuickItem* locToken = BoardTokenOf(targetObject)) {
        targetObject = locToken;
        HideBubblesOf(locToken);
        locAnswers.append(qobject_cast<GameEntity*>(locToken));
    }

    attentionComponent = AttentionComponent::Of(targetObject);
    attentionComponent->SetTargetTransform(targetObject);
    // Only `SPEECH` gets the speech panel; every other kind of text shares the hint panel.
    textPanel = textType == TextType::SPEECH ? attentionComponent->GetSpeech() : attentionComponent->GetHint();
    // A text that blocks the board must leave the player a way on: with every answer disabled, a click on it.
    const bool locHidesOnClick = lifetime == 0 && (!hideOnTargetClick || blockDuringLifetime);
    Dialogs().ShowMessage(DialogMessage::DialogMessageBuilder(textPanel, text, textType)
                              .SetLifetime(lifetime)
                              .SetHideOnClick(locHidesOnClick)
                              .Build());

    for (GameEntity* locEntity : std::as_const(locAnswers)) {
        // A part of the display is no `GameEntity`, so its entry in the list is null and gets no
        // subscription.
        if (!hideOnTargetClick || !locEntity)
            continue;
        // The connection exists only after `Subscribe` returns, yet the callback must end it. The
        // shared pointer lets the callback reach it, so that it runs once.
        auto locOnce = std::make_shared<QMetaObject::Connection>();
        const QPointer<TextHint> locBubble = textPanel;
        *locOnce =
            engine::Subscribe(locEntity, &GameEntity::onSendReplyCallbacks, locBubble.get(), [locOnce, locBubble] {
                QObject::disconnect(*locOnce);
                Dialogs().HideMessage(locBubble);
            });
    }

    if (!blockDuringLifetime)
        co_return;
    QuorinGame& locGame = RequireGame();
    locGame.DisableAllGameEntities();
    locGame.doesLockPlayerQuery = true;
    // The wait ends when the panel is hidden or destroyed, whichever comes first. The query is
    // then brought back only on the local player's own turn.
    while (textPanel && textPanel->IsActiveSelf())
        co_await engine::NextFrame{};
    if (locGame.me && locGame.IsMyTurn()) {
        locGame.doesLockPlayerQuery = false;
        locGame.UpdateCurrentQuery();
    }
}

Routine HideText::ConcreteRun() {
    target = parameters.value(1);
    targetObject = ResolveScriptTarget(target);
    // An empty target is a request to clear the general prompts, not an error. A name that yields
    // no item fails.
    if (!targetObject) {
        if (!target.isEmpty())
            throw engine::Failure("The target of the text is gone: " + target);
        Dialogs().HideIngamePrompts();
        co_await Next(0);
        co_return;
    }
    HideBubblesOf(targetObject);
    // The bubbles of an action button may stand on its panel.
    if (engine::GetComponentInChildren<NaturalAbility>(targetObject, true))
        HideBubblesOf(IngameSceneLayout::Get().GetIngameGui()->GetNaturalAbilitiesGuiLayout());
    // `ShowOnTarget` puts the bubble on the token if the card has one at that time. Clearing both
    // card and token also catches a text shown before the token was there.
    if (QQuickItem* locToken = BoardTokenOf(targetObject))
        HideBubblesOf(locToken);
    co_await Next(0);
}

Routine ShowImage::ConcreteRun() {
    imageName = Parameter(1);
    // A name that no picture bears would open an empty prompt, for the player to dismiss for nothing.
    if (const auto* locPrompt = qobject_cast<GuiGamePrompt*>(Hints().GeneralHintPrompt());
        !locPrompt || !locPrompt->HasHint(imageName))
        throw engine::Failure("No hint picture \"" + imageName + "\"");
    Dialogs().ShowImagePrompt(imageName);
    // The queue is held until this item is inactive or destroyed.
    const QPointer<QQuickItem> locPrompt = Hints().GeneralHintPrompt();
    while (locPrompt && engine::IsActiveSelf(locPrompt))
        co_await engine::NextFrame{};
    co_await Next(0);
}

} // namespace Kestrom
