/*
 * Runs the lines that pass the turn, drive the turn timer and timebanks, and report pauses and
 * lost connections. Turn closes the old turn while currentPlayerTurnGameId still names its player,
 * and NewTurn then moves that id on. NewTurn, TogglePause and GameState also share
 * doesLockPlayerQuery, which holds back the player's choices. Handlers that wait check their match
 * or display pointers again afterwards.
 */
#include "match/flow/TurnLines.h"

#include "app/ApplicationManager.h"
#include "data/localisation/Localise.h"
#include "data/records/Account.h"
#include "data/store/DataManager.h"
#include "engine/text/Markup.h"
#include "link/net/GameNetworkManager.h"
#include "link/net/WorldNetworkManager.h"
#include "match/IngameSceneLayout.h"
#include "match/QuorinGame.h"
#include "match/entities/Player.h"
#include "match/input/InputManager.h"
#include "match_view/fx/FxManager.h"
#include "match_view/hud/EventTextLayout.h"
#include "match_view/hud/GameInfoGuiLayout.h"
#include "match_view/hud/IngameLayout.h"
#include "signin/prompts/AskUserNamePrompt.h"
#include "ui/GuiManager.h"
#include "ui/dialogs/DialogManager.h"

namespace Kestrom {
namespace {

using engine::Require;
using engine::Routine;
using engine::Seconds;

IngameLayout& Hud() {
    return Require(IngameSceneLayout::Get().GetIngameGui(), "heads-up display");
}

// Gives an empty string for a missing player or account, and escapes the name because it ends up
// in marked-up text.
QString UserNameOf(const Player* parPlayer) {
    return parPlayer && parPlayer->account ? engine::markup::Escape(parPlayer->account->GetUserName()) : QString();
}

} // namespace

engine::Routine NewTurn::Run() {
    try {
        // Parsed ahead of the base Run because the lock below needs targetId at once, before
        // ConcreteRun gets its turn. A failure here is logged, and the base Run still follows.
        Initialize();
        QuorinGame& locGame = RequireGame();
        // Choices are locked when the turn goes to the other side, or when there is no local
        // player, until ConcreteRun releases them.
        if (!locGame.me || targetId != locGame.me->gameId)
            locGame.doesLockPlayerQuery = true;
    } catch (...) {
        engine::LogFailure(std::current_exception());
    }
    return SchedulableServerAction::Run();
}

void NewTurn::Initialize() {
    // Looking the player up makes an unknown id fail here instead of being stored as the current
    // turn.
    targetId = RequireGame().RequireEntity<Player>(Parameter<int>(1)).gameId;
    turnCount = Parameter<int>(2);
}

Routine NewTurn::ConcreteRun() {
    QPointer<QuorinGame> locGame = &RequireGame();
    Hud().SetNoMoreMovesAnimationActive(false);
    locGame->currentPlayerTurnGameId = targetId;
    locGame->turnCount = turnCount;
    locGame->DisableAllZoomedCards();
    GuiManager::Get().GetDialogManager()->HideIngamePrompts();
    Hud().isEndOfTurnAvailable = false;
    co_await Seconds{0.5};

    Require(locGame.data(), "match root");
    Hud().ChangeOpponentTurnTextVisibility(true);
    if (locGame->IsSpectator()) {
        locGame->itIsYourTurnEventText->SetText(
            Localise("INGAME_PLAYER_TURN", UserNameOf(locGame->GetGameEntity<Player>(targetId))));
        locGame->itIsYourTurnEventText->Display();
    }
    // The lock is released before the query is refreshed, so that the refresh works with the new
    // turn's state.
    locGame->doesLockPlayerQuery = false;
    locGame->UpdateCurrentQuery();

    const Account* locYou = DataManager::Get().GetYouAccount();
    // Only accounts whose name still begins with "guest_" are asked to choose one, and the action
    // does not finish while that prompt is visible.
    if (locYou && locYou->GetUserName().startsWith("guest_")) {
        co_await Seconds{2.5};
        QPointer<AskUserNamePrompt> locPrompt = GuiManager::Get().GetAskUserNamePrompt();
        Require(locPrompt.data(), "user name prompt")
            .Display(
                Localise("USER_NAME_WELCOME"), Localise("CONFIRM_USER_NAME"), false,
                [](const QString& parUserName) {
                    WorldNetworkManager& locWorld = *ApplicationManager::worldNetworkManager;
                    locWorld.AppendParameter("userName", parUserName);
                    locWorld.SendCommand("setUserName");
                },
                [] {
                    // The callback can run long after this point, so it looks up scene, display
                    // and account anew and does nothing if one is gone.
                    const IngameSceneLayout* locScene = IngameSceneLayout::GetIngameSceneLayout();
                    const Account* locAccount = DataManager::Get().GetYouAccount();
                    if (locScene && locScene->GetIngameGui() && locAccount)
                        locScene->GetIngameGui()->playerGameInfoGuiLayout->playerName =
                            engine::markup::Escape(locAccount->GetUserName());
                });
        while (locPrompt && locPrompt->isVisible())
            co_await engine::NextFrame{};
    }
    co_await Next(0);
}

Routine Turn::ConcreteRun() {
    if (QuorinGame* locGame = IngameSceneLayout::GetQuorinGame())
        locGame->DisableAllGameEntities();
    InputManager::Get().SetDragSource(nullptr);
    InputManager::Get().ResetDrag(false);
    Hud().StopTimebanks();
    // Effects still playing may be moving entities, so the reset below waits for them. The match
    // is fetched anew each frame, because it can be destroyed during the wait.
    for (;;) {
        const QuorinGame* locGame = IngameSceneLayout::GetQuorinGame();
        if (!locGame || !locGame->fxManager || !locGame->fxManager->HasFxRunning())
            break;
        co_await engine::NextFrame{};
    }
    QPointer<QuorinGame> locGame = IngameSceneLayout::GetQuorinGame();
    if (locGame)
        for (GameEntity* locEntity : locGame->GetGameEntities())
            locEntity->ResetTransform();

    double locDelay = 0.6;
    // Before the first turn there is no turn that ended, whoever begins.
    const bool locHasTurnEnded = locGame && locGame->currentPlayerTurnGameId != 0;
    // The current id still names the player whose turn has just ended, so "not my turn" here means
    // that the local player is next. The announcement then makes the closing delay 2 seconds
    // instead of 0.6.
    if (locHasTurnEnded && locGame->me && !locGame->IsSpectator() && !locGame->hasGameEnded && !locGame->IsMyTurn()) {
        co_await Seconds{0.25};
        Require(locGame.data(), "match root").itIsYourTurnEventText->SetText(Localise("INGAME_YOUR_TURN"));
        locGame->itIsYourTurnEventText->Display();
        locDelay = 2;
    }
    co_await Next(locDelay);
}

Routine SetTurnTimer::ConcreteRun() {
    const QuorinGame& locGame = RequireGame();
    IngameLayout& locHud = Hud();
    if (!locGame.IsSpectator())
        locHud.AreEmotesEnabled() ? locHud.EnableEmoteMenu() : locHud.DisableEmoteMenu();
    std::function<void()> locCallback;
    QPointer<IngameLayout> locHudRef = &locHud;
    if (locGame.IsMyTurn()) {
        // On the local player's turn the callback tells the server that the timer is set and
        // refreshes the buttons. A judge gets only the refresh, and everyone else gets the
        // opponent's turn display and an empty callback.
        locCallback = [locHudRef] {
            if (GameNetworkManager* locConnection = IngameSceneLayout::Get().GetGameNetworkManager())
                locConnection->SendCommand("turnTimerSet");
            if (locHudRef)
                locHudRef->UpdateButtons();
        };
    } else if (locGame.GetSpectatorRole() == SpectatorRole::JUDGE) {
        locCallback = [locHudRef] {
            if (locHudRef)
                locHudRef->UpdateButtons();
        };
    } else {
        locHud.ShowOpponentTurn();
    }
    locHud.StartTimer(turnTimeLeft, std::move(locCallback), true);
    co_await Next(0);
}

void SyncTimebank::Initialize() {
    targetId = Parameter<int>(1);
    timebank = Parameter<int>(2);
    isNewTurn = Parameter<int>(3);
}

Routine SyncTimebank::ConcreteRun() {
    const Player& locPlayer = RequireGame().RequireEntity<Player>(targetId);
    Hud().StopTimebanks();
    QPointer<GameInfoGuiLayout> locPanel = Hud().GetPlayerGameInfoPanel(&locPlayer);
    // The flag is cleared after StopTimebanks and before the delay, so that finding it set
    // afterwards means a stop came in between.
    Require(locPanel.data(), "player panel").wasTimebankStopped = false;
    engine::SetActive(locPanel->timeBankPanel, true);
    locPanel->DisplayTimebank(timebank);
    if (isNewTurn == 1)
        co_await Seconds{TIMEBANK_TURN_START_DELAY};
    // A panel that was destroyed or stopped during the delay must not start counting.
    if (locPanel && !locPanel->wasTimebankStopped)
        locPanel->StartTimebankCountdown();
}

Routine TimeOver::ConcreteRun() {
    Hud().SetNoMoreMovesAnimationActive(false);
    Hud().PlayTimeOverAnimation();
    co_await Next(0);
}

Routine TogglePause::ConcreteRun() {
    RequireGame().doesLockPlayerQuery = false;
    Hud().SetIsPaused(on, userName, left);
    co_return;
}

void GameState::Initialize() {
    currentPlayerId = Parameter<int>(1);
    // A line without this part counts as not paused, since value() then gives an empty string.
    paused = parameters.value(2) == "1";
    // The pausing account comes with its pauses left, or not at all.
    if (HasParameter(3)) {
        userName = Parameter(3);
        pauseLeft = Parameter<int>(4);
    }
}

Routine GameState::ConcreteRun() {
    QuorinGame& locGame = RequireGame();
    locGame.currentPlayerTurnGameId = locGame.RequireEntity<Player>(currentPlayerId).gameId;
    // A paused match leaves the query lock as it is; only a running one releases it.
    if (paused)
        Hud().SetIsPaused(true, userName, pauseLeft);
    else
        locGame.doesLockPlayerQuery = false;
    co_await Next(0);
}

void PlayerLostConnection::Initialize() {
    accountId = Parameter<qint64>(1);
    timeToReconnect = Parameter<int>(2);
}

Routine PlayerLostConnection::ConcreteRun() {
    int locCount = timeToReconnect;
    // The line can come before the board is shown. This checks once a second, up to six times, and
    // then goes on regardless.
    for (int locWait = 0; locWait < 6; ++locWait) {
        const QuorinGame* locGame = IngameSceneLayout::GetQuorinGame();
        if (locGame && engine::IsActiveSelf(locGame))
            break;
        co_await Seconds{1};
    }
    const Account* locAccount = DataManager::Get().GetData<Account>(accountId);
    const QString locName =
        locAccount ? engine::markup::Escape(locAccount->GetUserName()) : Localise("INGAME_OPPONENT");
    QPointer<IngameLayout> locHud = &Hud();
    engine::SetActive(locHud->playerLostConnectionLayout, true);
    // A timeToReconnect of 10 shows 10 down to 0, which is eleven texts over eleven seconds. The
    // loop ends early when the match or display goes, or when PlayerReconnected hides the layout,
    // which is noticed after the current one-second wait.
    while (IngameSceneLayout::GetQuorinGame() && locHud && engine::IsActiveSelf(locHud->playerLostConnectionLayout) &&
           locCount >= 0) {
        locHud->playerLostConnectionText->SetText(Localise("PLAYER_LOST_CONNECTION", locName, locCount));
        co_await Seconds{1};
        --locCount;
    }
    if (locHud)
        engine::SetActive(locHud->playerLostConnectionLayout, false);
}

Routine PlayerReconnected::ConcreteRun() {
    engine::SetActive(Hud().playerLostConnectionLayout, false);
    co_return;
}

} // namespace Kestrom
