/*
 * Carries out the script lines that change what the match display shows: named elements, the
 * puzzle objective, a hint prompt and the cells lit up for a token. Each `ConcreteRun` copies its
 * parts from the parameter list into the fields of its action and then applies them. Apart from
 * `TokenSettings`, they all end by awaiting `Next(0)`. `SetVisible` also acts in `Run`, before the
 * base class takes over, so its parts are read twice.
 */
#include "match/script/ScreenLines.h"

#include "data/localisation/Localise.h"
#include "match/IngameSceneLayout.h"
#include "match/QuorinGame.h"
#include "match/entities/GameCard.h"
#include "match/entities/Location.h"
#include "match/entities/TokenComponent.h"
#include "match_view/fx/FxManager.h"
#include "match_view/highlight/InfoHighlightComponent.h"
#include "match_view/hud/IngameLayout.h"
#include "match_view/hud/hints/GuiGamePrompt.h"
#include "match_view/hud/hints/HintsLayout.h"
#include "match_view/hud/hints/VisibleElementsManager.h"
#include "ui/GuiManager.h"
#include "ui/dialogs/DialogManager.h"

namespace Kestrom {
namespace {

VisibleElementsManager& Elements() {
    return engine::Require(IngameSceneLayout::Get().GetVisibleElementsManager(), "display elements");
}

} // namespace

void SetVisible::ReadParts() {
    visible = engine::Parse<bool>(Parameter(1));
    elementString = Parameter(2);
}

// Only the hiding of the two pools is brought forward. Showing a pool, and any change to another
// element, waits for `ConcreteRun`. A pool hidden here is hidden again there, which changes
// nothing unless it was shown in between.
engine::Routine SetVisible::Run() {
    engine::Guard([this] {
        ReadParts();
        if (!visible && (elementString == "questerQuorinPool" || elementString == "opponentQuorinPool"))
            Elements().SetVisible(elementString, false);
    });
    return SchedulableServerAction::Run();
}

engine::Routine SetVisible::ConcreteRun() {
    ReadParts();
    Elements().SetVisible(elementString, visible);
    co_await Next(0);
}

engine::Routine SetObjective::ConcreteRun() {
    // `value` gives an empty string when the line has no key, and an empty key is passed on as
    // empty text without a lookup.
    textkey = parameters.value(1);
    if (const QuorinGame* locGame = IngameSceneLayout::GetQuorinGame();
        locGame && locGame->gameType == QuorinGame::GameType::PVE)
        IngameSceneLayout::Get().GetIngameGui()->SetPuzzleObjective(textkey.isEmpty() ? QString() : Localise(textkey));
    co_await Next(0);
}

engine::Routine GamePrompt::ConcreteRun() {
    promptId = Parameter(1);
    QuorinGame& locGame = RequireGame();
    locGame.fxManager->PlayFx(locGame.fxManager->promptFxTemplate);
    const HintsLayout& locHints = engine::Require(HintsLayout::Current(), "hint layer");
    engine::Require(GuiManager::Get().GetDialogManager(), "dialog manager")
        .ShowMessage(DialogMessage::DialogMessageBuilder(locHints.GeneralHintPrompt(), promptId.toUpper(),
                                                         DialogMessage::TextType::PROMPT)
                         .Build());
    // The prompt is marked once its message has been handed over. A prompt item of another class
    // shows the text without the mark.
    if (auto* locPrompt = qobject_cast<GuiGamePrompt*>(locHints.GeneralHintPrompt()))
        locPrompt->MarkAsServerPrompt();
    co_await Next(0);
}

engine::Routine Highlight::ConcreteRun() {
    using Mode = InfoHighlightTriggerComponent::InfoHighlightMode;
    type = Parameter(1);
    gameId = Parameter<int>(2);
    const QuorinGame& locGame = RequireGame();
    const GameCard& locCard = locGame.RequireEntity<GameCard>(gameId);
    QList<Location*> locCells;
    // The ids start at the third part. One that is not a number is kept as 0, so the list holds
    // one entry per part: "12", "x", "15" give 12, 0, 15. Only ids of plain cells go into
    // `locCells`, while a quorin location keeps its id in the list but is not lit.
    for (int locIndex = 3; locIndex < parameters.size(); ++locIndex) {
        const std::optional<int> locId = engine::TryParse<int>(parameters[locIndex]);
        gameObjectIds.append(locId.value_or(0));
        if (Location* locCell = locId ? locGame.GetGameEntity<Location>(*locId) : nullptr;
            locCell && !qobject_cast<QuorinLocation*>(locCell))
            locCells.append(locCell);
    }
    GameEntity* locToken = locCard.Token() ? locCard.Token()->symbolicEntity.data() : nullptr;
    if (auto* locTrigger = engine::GetComponentInChildren<InfoHighlightTriggerComponent>(locToken, true)) {
        // The comparison is case-sensitive: "MOVE" and "ATTACK" select their modes, and any other
        // type, "move" included, gives `NONE`.
        locTrigger->DisableCurrentHighlight();
        locTrigger->SetHighlightMode(locCells, type == "MOVE"     ? Mode::MOVE
                                               : type == "ATTACK" ? Mode::ATTACK
                                                                  : Mode::NONE);
    }
    co_await Next(0);
}

// There is no `Next(0)` here, as the class derives from `ServerAction` and not from
// `SchedulableServerAction`.
engine::Routine TokenSettings::ConcreteRun() {
    tokenId = Parameter<int>(1);
    color = engine::Parse<CardColor>(Parameter(2));
    co_return;
}

} // namespace Kestrom
