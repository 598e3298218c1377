/*
 * Reads the answers that the server allows, offers them to the player and, in test mode, picks one
 * itself. Initialize fills two lists and chooses where a drag starts; ConcreteRun relies on both
 * and makes this the current query of the match. The id list decides what lights up, while the
 * pair list decides which replies are valid. A locked match still stores the query and gives its
 * cues, but lights nothing.
 */
#include "match/query/Query.h"

#include "app/ApplicationManager.h"
#include "engine/time/Random.h"
#include "engine/tween/Steps.h"
#include "match/IngameSceneLayout.h"
#include "match/QuorinGame.h"
#include "match/entities/CancelComponent.h"
#include "match/entities/GameCard.h"
#include "match/entities/Location.h"
#include "match/entities/NaturalAbility.h"
#include "match/input/HandCardDrag.h"
#include "match/input/InputManager.h"
#include "match/zones/HandZone.h"
#include "match_view/cards/IngameCardLayout.h"
#include "match_view/fx/FxManager.h"
#include "match_view/hud/GuiEndOfTurn.h"
#include "match_view/hud/IngameLayout.h"
#include "match_view/hud/NaturalAbilitiesGuiLayout.h"

namespace Kestrom {
namespace {

constexpr double TEST_MODE_THINKING_TIME = 0.2;

IngameLayout& Display() {
    return *IngameSceneLayout::Get().GetIngameGui();
}

// The end of the turn is an ability with its own game id, so a query lists it like any other
// answer.
int EndOfTurnId() {
    return Display().GetEndOfTurnButtonGui()->GetAbility()->gameId;
}

} // namespace

Query::Query() {
    // The arrival of a query counts as the server's response, so a running ping timer is told at
    // construction, before any parameter is read.
    if (NaturalAbility::IsPingTimerRunning())
        NaturalAbility::ServerResponseReceived();
}

Location* Query::GetDefaultPathTo(const GameEntity* parGameEntity) const {
    // Searches from the back, so with "12>40" and "15>40" the path to 40 is cell 15. A target
    // without a listed pair gives null.
    const auto locPath = std::find_if(gameObjectResults.rbegin(), gameObjectResults.rend(),
                                      [&](Answer parAnswer) { return parAnswer.second == parGameEntity->gameId; });
    return locPath != gameObjectResults.rend() ? RequireGame().GetGameEntity<Location>(locPath->first) : nullptr;
}

void Query::ReadAnswers() {
    // Cleared first, so that reading the same parameters again cannot double the answers.
    gameObjectIds.clear();
    gameObjectResults.clear();
    sourceId = Parameter<int>(1);
    // Skips index 0 and the source at index 1. The parts "7", "12>40" and "15>40" give the ids 7
    // and 40, and the pairs (7, -1), (12, 40) and (15, 40).
    for (const QString& locPart : parameters.mid(2)) {
        if (locPart.contains('>')) {
            const int locTarget = engine::Parse<int>(locPart.section('>', 1));
            gameObjectResults.append({engine::Parse<int>(locPart.section('>', 0, 0)), locTarget});
            // Several cells may lead to one target, which is still listed just once.
            if (!gameObjectIds.contains(locTarget))
                gameObjectIds.append(locTarget);
        } else {
            gameObjectIds.append(engine::Parse<int>(locPart));
            gameObjectResults.append({gameObjectIds.last(), NO_TARGET});
        }
    }
}

void Query::Initialize() {
    ReadAnswers();
    QuorinGame& locGame = RequireGame();
    InputManager& locInput = InputManager::Get();
    // Reset before the early returns, so an unknown source, or the match itself as source, does
    // not leave the drag source of the previous query in place.
    locInput.SetDragSource(nullptr);
    GameEntity* locSource = locGame.GetGameEntity(sourceId);
    if (!locSource)
        return engine::Log::Warning(QString("The source %1 of a query is unknown").arg(sourceId));
    if (locSource == &locGame)
        return;

    // A card that went back to the hand still has its token.
    const auto* locCard = qobject_cast<GameCard*>(locSource);
    GameEntity* locToken = locGame.GetHand()->Contains(locCard) ? nullptr : locSource->SymbolicEntity();
    locInput.SetDragSource(locToken ? locToken : locSource);
    if (locCard && locCard->Layout())
        locCard->Layout()->EnableHighlight();
    // A creature acting from its token makes taunting targets bounce. A source without a token,
    // such as a card in hand, starts the arrow sounds instead; other sources with a token do
    // neither.
    if (locToken && locCard && locCard->card && locCard->card->type == CardType::CREATURE)
        BounceTauntingTokens(locGame);
    else if (!locToken)
        locGame.PlayArrowSounds();
}

void Query::BounceTauntingTokens(const QuorinGame& parGame) const {
    for (const int locId : gameObjectIds) {
        const auto* locCard = parGame.GetGameEntity<GameCard>(locId);
        if (GameEntity* locToken =
                locCard && locCard->abilities.contains(AbilityType::TAUNT) ? locCard->SymbolicEntity() : nullptr) {
            // Jumps to 1.25 times the size at once, and the tween then brings it back to 1.
            locToken->SetLocalScale({1.25F, 1.25F, 1.25F});
            engine::tween::Scale(locToken, 1.0, 0.4).SetEase(engine::Ease::OutBounce);
        }
    }
}

engine::Routine Query::ConcreteRun() {
    QuorinGame& locGame = RequireGame();
    const bool locIsOffered = !locGame.doesLockPlayerQuery;
    // Stored even while locked, so that UpdateCurrentQuery can run this same query once the lock
    // is off.
    locGame.SetCurrentQuery(Self<Query>());
    if (locIsOffered) {
        locGame.DisableAllGameEntities();
        locGame.EnableEntities(gameObjectIds);
        locGame.ShowHintArrows(true);
    }
    GiveCues(locGame);

    if (!locIsOffered || !ApplicationManager::applicationManager->isInTestMode)
        co_return;
    co_await engine::Seconds{TEST_MODE_THINKING_TIME};
    // The match may have closed, or the query may have been answered or replaced, during the
    // pause. The match is therefore fetched anew and the choice is sent only if this query is
    // still the current one.
    if (QuorinGame* locNow = IngameSceneLayout::GetQuorinGame(); locNow && locNow->GetCurrentQuery().get() == this)
        SendPseudoRandomChoice(*locNow);
}

void Query::GiveCues(QuorinGame& parGame) const {
    HandCardDrag& locHandDrag = *InputManager::Get().handCardDrag;
    // Drops the card awaiting confirmation from an earlier query, before the last branch below may
    // set a new one.
    locHandDrag.ResetConfirmHandCard(true);
    GameEntity* locSource = parGame.GetGameEntity(sourceId);
    if (locSource && parGame.IsSpectator())
        locSource->EnableGameReply();

    auto* locCard = qobject_cast<GameCard*>(locSource);
    // Lists are equal only with the same ids in the same order. Here the end of the turn must be
    // the sole answer; the next branch needs exactly the cancel id followed by the source.
    if (gameObjectIds == QList{EndOfTurnId()}) {
        Display().SetNoMoreMovesAnimationActive(true);
        parGame.fxManager->PlayFx(parGame.fxManager->noActionsLeftFxTemplate);
    } else if (parGame.cancelComponent && gameObjectIds == QList{parGame.cancelComponent->gameId, sourceId} &&
               parGame.GetHand()->Contains(locCard)) {
        locHandDrag.SetConfirmingHandCard(locCard);
    }
}

void Query::SendPseudoRandomChoice(QuorinGame& parGame) const {
    if (const GameEntity* locLand = GetLandToBuild(parGame))
        return parGame.SendGameReply(locLand->gameId);
    QList<Answer> locAnswers = gameObjectResults;
    // The end of the turn is kept out of the draw, so it is chosen only when nothing else remains:
    // value() on an empty list returns the default given below.
    locAnswers.removeAll(Answer(EndOfTurnId(), NO_TARGET));
    const auto [locFirst, locTarget] =
        locAnswers.value(engine::random::Range(0, int(locAnswers.size())), {EndOfTurnId(), NO_TARGET});
    // The overload matters, because a reply with one id is valid only if the query listed that id
    // without a target.
    if (locTarget == NO_TARGET)
        parGame.SendGameReply(locFirst);
    else
        parGame.SendGameReply(locFirst, locTarget);
}

GameEntity* Query::GetLandToBuild(const QuorinGame& parGame) const {
    static constexpr std::pair<Currency, const char*> LANDS[]{{Currency::red, "createMountain"},
                                                              {Currency::green, "createForest"},
                                                              {Currency::blue, "createLake"},
                                                              {Currency::yellow, "createDesert"}};
    // Takes the first colour in table order that some card in hand costs and whose land action the
    // query allows. With red costs of 0 and green costs of 2, createMountain is passed over and
    // createForest is tried.
    for (const auto& [locCurrency, locLabel] : LANDS) {
        int locTally = 0;
        for (const GameCard* locCard : parGame.GetHand()->Cards())
            locTally += locCard->card ? locCard->card->costs.value(locCurrency) : 0;
        // A label without an ability gives null, which moves the search on to the next colour.
        GameEntity* locAction = Display().GetNaturalAbilitiesGuiLayout()->GetNaturalAbilities().value(locLabel);
        if (locTally >= 1 && locAction && IsReplyValid(locAction->gameId))
            return locAction;
    }
    return nullptr;
}

} // namespace Kestrom
