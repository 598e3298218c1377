/*
 * Runs the lines that open a match, end it, name its winner, tear it down and rebuild it for a
 * puzzle retry. The handlers share flags on the match root: hasGameEnded lets Victory run,
 * hasVictoryBeenReceived lets StopGame go ahead, and isStopped marks that the last line has come.
 * The usual end is GameOver, then Victory, then StopGame, which destroys the board and puts the
 * reward step aside. Most handlers are coroutines, so scene objects can vanish at each wait and
 * are held through QPointer or fetched again.
 */
#include "match/flow/MatchLines.h"

#include "app/ApplicationManager.h"
#include "app/screens/GameStateManager.h"
#include "app/screens/QuorinSceneManager.h"
#include "app/screens/SceneLayout.h"
#include "app/screens/intro/IntroOpeningLayout.h"
#include "app/screens/intro/IntroSceneLayout.h"
#include "app/screens/splash/GameSplashScreenLayout.h"
#include "app/screens/states/IngameState.h"
#include "collection/blueprints/Blueprint.h"
#include "data/ResourceManager.h"
#include "data/localisation/Localise.h"
#include "data/records/Account.h"
#include "data/store/DataManager.h"
#include "engine/text/Markup.h"
#include "link/actions/MessageTable.h"
#include "link/actions/Scheduler.h"
#include "link/net/GameNetworkManager.h"
#include "link/net/WorldNetworkManager.h"
#include "match/IngameSceneLayout.h"
#include "match/QuorinGame.h"
#include "match/entities/Player.h"
#include "match/input/InputManager.h"
#include "match/zones/HandZone.h"
#include "match/zones/MulliganZone.h"
#include "match_view/board/IngameResourceManager.h"
#include "match_view/hud/EndGameLayout.h"
#include "match_view/hud/EventTextLayout.h"
#include "match_view/hud/IngameLayout.h"
#include "match_view/hud/history/HistoryLogLayout.h"
#include "modes/solo/QuestManager.h"
#include "ui/GuiManager.h"
#include "ui/dialogs/DialogManager.h"
#include "ui/notices/NotificationsLayout.h"
#include "ui/widgets/AccountLayout.h"

namespace Kestrom {
namespace {

using engine::Require;
using engine::Routine;
using engine::Seconds;

/// How long an ended match waits for its server's last line.
constexpr double SECONDS_TO_STOP = 30;

Scheduler& TheScheduler() {
    return Require(ApplicationManager::scheduler, "scheduler");
}

IngameLayout& Hud() {
    return Require(IngameSceneLayout::Get().GetIngameGui(), "heads-up display");
}

// Only a PVE match can be a puzzle, and its quest model has to be known; an unknown quest counts
// as no puzzle.
bool IsPuzzle(const QuorinGame& parGame) {
    if (parGame.gameType != QuorinGame::GameType::PVE)
        return false;
    const QuestModel* locQuest = QuestManager::Get().FindQuestModel(parGame.questModelId);
    return locQuest && locQuest->type == QuestModel::QuestType::PUZZLE;
}

// A local action that takes its turn as if the server had sent these parts. None when no module makes it.
void PutAside(const QStringList& parParts) {
    if (!MessageTable::Get().HasClass(parParts.first()))
        return engine::Log::Info(parParts.first() + " has no class: nothing follows the match");
    // MakeLocal returns a more general type, so the cast checks that the class can be scheduled. A
    // class that is registered but cannot be scheduled fails at the Require, while an unregistered
    // one has already returned above.
    auto locAction = std::dynamic_pointer_cast<SchedulableServerAction>(MessageTable::Get().MakeLocal(parParts));
    Require(locAction.get(), "after-game action");
    TheScheduler().PutActionAside(locAction);
}

Routine WaitForFullIntro() {
    auto* locIntro = QuorinSceneManager::Get().GetSceneLayout<IntroSceneLayout>(QuorinSceneManager::SceneType::INTRO);
    QPointer<IntroOpeningLayout> locOpening = locIntro ? locIntro->introOpeningLayout.data() : nullptr;
    // The opening layout may be destroyed while this polls. The QPointer then turns null, which
    // ends the loop and skips Complete, but the intro scene is still unloaded.
    while (locOpening && !locOpening->IsFullIntroCompleted())
        co_await engine::NextFrame{};
    if (locOpening)
        locOpening->Complete();
    QuorinSceneManager::Get().RegisterSceneForUnload(QuorinSceneManager::SceneType::INTRO);
    QuorinSceneManager::Get().UnloadAllRegistered();
    GuiManager::Get().ShowTopBar();
}

} // namespace

void StartGame::Submit() {
    // The flag is set on submission, before ConcreteRun gets its turn, so that other code can tell
    // that the start has arrived even while the action still waits.
    if (QuorinGame* locGame = IngameSceneLayout::GetQuorinGame())
        locGame->hasStartCome = true;
    SchedulableServerAction::Submit();
}

Routine StartGame::ConcreteRun() {
    QPointer<QuorinGame> locGame = &RequireGame();
    QPointer<IngameLayout> locHud = &Hud();
    // Read once, before the intro is completed and its scene is unloaded, because the choice of
    // reveal further down depends on the same answer.
    const bool locHasFullIntro = GameStateManager::Get().HasFullIntroRunning();
    if (locHasFullIntro)
        co_await WaitForFullIntro();
    // The intro wait may have outlasted the match root, so the pointer is checked again before its
    // first use.
    Require(locGame.data(), "match root");

    locHud->SetActive(true);
    locGame->StartGame();
    engine::SetActive(locGame->GetCamera(), true);
    const bool locIsPuzzle = IsPuzzle(*locGame);
    // Three ways to reveal the board: after the full intro it is simply activated, after a puzzle
    // retry the black cover fades away, and otherwise the splash screen opens on it.
    if (locHasFullIntro) {
        locGame->SetActive(true);
    } else if (locHud->puzzleRetryFadeToBlackAnimator && locHud->puzzleRetryFadeToBlackAnimator->isVisible()) {
        // Switching the fade off before switching it on makes it a fresh activation even when an
        // earlier retry left it active. The black cover goes last, once the fade that replaces it
        // is showing.
        engine::SetActive(locHud->puzzleRetryFadeFromBlackAnimator, false);
        engine::SetActive(locHud->puzzleRetryFadeFromBlackAnimator, true);
        engine::SetActive(locHud->puzzleRetryFadeToBlackAnimator, false);
        co_await Seconds{0.75};
    } else {
        locHud->ChangeOpponentTurnTextVisibility(false);
        GameSplashScreenLayout& locSplash = GameSplashScreenLayout::Get();
        locSplash.SetActive(true);
        locIsPuzzle ? locSplash.ShowPuzzleFront() : locSplash.ShowDefaultFront();
        co_await Seconds{1};
        // The splash is fetched again instead of using the reference from before the wait. This
        // path takes five seconds in all: one before the splash opens and four after.
        GameSplashScreenLayout::Get().Open(true);
        co_await Seconds{4};
    }
    Require(locHud.data(), "heads-up display");
    // A normal match is finished here. What follows is for puzzles only: the objective, the retry
    // button and the announcement on the board.
    if (!locIsPuzzle) {
        locHud->HidePuzzleRetryButton();
        locHud->ShowUi();
        co_return co_await Next(0);
    }
    const QString locObjective = Localise("INGAME_PUZZLE_WIN_THIS_TURN");
    locHud->SetPuzzleObjective(locObjective);
    locHud->ShowPuzzleRetryButton();
    co_await Seconds{0.25};
    // A quarter of a second has passed since the last check, so the match root is checked again.
    Require(locGame.data(), "match root").itIsYourTurnEventText->SetText(locObjective);
    locGame->itIsYourTurnEventText->Display();
    locHud->ShowUi();
    co_await Next(0);
}

Routine GameOver::ConcreteRun() {
    QPointer<QuorinGame> locGame = IngameSceneLayout::GetQuorinGame();
    if (locGame) {
        // Victory::CanBeRun reads this flag, so a victory line that came early stays held until
        // this point.
        locGame->hasGameEnded = true;
        // The pointer no longer reaches the board, so nothing would let go of what it was pointing at.
        locGame->ZoomOutEveryCard();
    }
    Hud().DisableEmoteMenu();
    WorldNetworkManager& locWorld = Require(ApplicationManager::worldNetworkManager, "world connection");
    // A lost world connection gets one attempt and three seconds. If it is still down, listening
    // stops and a prompt is shown whose callback signs the player out.
    if (!locWorld.IsConnected()) {
        locWorld.AttemptToReconnect();
        co_await Seconds{3};
        if (!locWorld.IsConnected()) {
            locWorld.StopListening();
            GuiManager::Get().GetDialogManager()->ShowGeneralHintPrompt(
                "DISCONNECTED_FROM_WORLD", {&locWorld, [] { ApplicationManager::applicationManager->SignOut(); }});
        }
    }
    Hud().SetPuzzleObjective({});
    // The pointer may have been cleared during the three seconds above, so it is tested a second
    // time.
    if (locGame) {
        locGame->DisableAllGameEntities();
        locGame->ClearHintedAnswers();
    }
    co_await TheScheduler().EmptyWaitingActionsInScheduler();
    co_await Next(0);
}

bool Victory::CanBeRun() const {
    const QuorinGame* locGame = IngameSceneLayout::GetQuorinGame();
    // Without a match root there is no end to wait for, so the line may run and fall through
    // without showing a panel.
    return !locGame || locGame->hasGameEnded;
}

void Victory::Initialize() {
    // Both fields are cleared first, so that a return without a match leaves no winner and no
    // motive behind.
    winnerAccount = nullptr;
    winMotive.clear();
    if (!IngameSceneLayout::GetQuorinGame())
        return;
    winnerAccount = DataManager::Get().GetData<Account>(Parameter<qint64>(1));
    if (!winnerAccount)
        engine::Log::Warning(QString("The winner %1 is no known account").arg(Parameter(1)));
    // value() yields an empty string when the line carries no motive, so the part is optional.
    winMotive = parameters.value(2);
}

Routine Victory::ConcreteRun() {
    double locDelay = 1;
    const IngameSceneLayout* locScene = IngameSceneLayout::GetIngameSceneLayout();
    QuorinGame* locGame = IngameSceneLayout::GetQuorinGame();
    // The panel is told from the local player's side, so without a scene, a match or that player
    // the whole display is skipped.
    if (locScene && locGame && locGame->me) {
        IngameLayout& locHud = Hud();
        const Account* locMine = locGame->me->account;
        EndGameLayout& locPanel = Require(locGame->GetEndGameLayout(), "end panel");
        locHud.HideUi();
        engine::SetActive(locHud.historyLog, false);
        locHud.HidePuzzleRetryButton();
        locHud.SetPuzzleObjective({});
        for (QQuickItem* locItem : std::initializer_list<QQuickItem*>{
                 locGame->GetHand(), locGame->GetOpponentHand(), locGame->opponentMulliganZone,
                 locGame->playerMulliganZone, locGame->pandoraOpensEventText, locGame->artifactFoundEventText,
                 locGame->itIsYourTurnEventText, locGame->playerOrderEventText})
            engine::SetActive(locItem, false);
        // StopGame::ConcreteRun reads this flag, and with it set no longer steps back to let a
        // queued victory go first.
        locGame->hasVictoryBeenReceived = true;
        locGame->HideOpponentStillMulligan();
        locHud.PauseTimer();

        // With an unknown winner the display is still cleared, but no panel, banner or theme
        // appears.
        if (winnerAccount) {
            IngameResourceManager& locMusic = *locScene->GetIngameResourceManager();
            // The name is the user's own text and is escaped so that characters in it are not read
            // as markup.
            locPanel.winnerName = engine::markup::Escape(winnerAccount->GetUserName());
            locPanel.isVictory = winnerAccount == locMine;
            if (locPanel.isVictory) {
                locMusic.PlayVictoryTheme();
                locPanel.playerWinEmblem->SetData(winnerAccount);
                locPanel.victoryText = Localise(IsPuzzle(*locGame) ? "INGAME_PUZZLE_SOLVED" : "INGAME_VICTORY");
                // The loser is whichever side did not win. In this branch the winner is the local
                // account, so the usual result is the opponent; a missing opponent or account
                // leaves the name empty.
                const Player* locLoser = locGame->him && winnerAccount == locGame->him->account.data()
                                             ? locGame->me.data()
                                             : locGame->him.data();
                locPanel.loserName = locLoser && locLoser->account
                                         ? engine::markup::Escape(locLoser->account->GetUserName())
                                         : QString();
                engine::SetActive(locGame->winBanner, true);
            } else {
                // Next waits for this long, so a defeat holds the following action back for the
                // length of its animation instead of one second.
                locDelay = locGame->loseAnimationDuration;
                locPanel.playerLoseEmblem->SetData(locGame->me->account);
                locPanel.loserName = locMine ? engine::markup::Escape(locMine->GetUserName()) : QString();
                locPanel.victoryText = Localise("INGAME_DEFEAT");
                // After a double knock-out nobody is beaten.
                if (winMotive != "doubleKO") {
                    locMusic.PlayDefeatTheme();
                    engine::SetActive(locGame->loseBanner, true);
                }
            }
            locGame->ShowHackClickCatcher();
            locPanel.SetActive(true);
            GuiManager::Get().HideTopBar();
        }
    }
    // The end panel leaves the player nothing to press until the match's last line: a server that never sends it
    // would keep the player there for good.
    if (IngameSceneLayout* locStage = IngameSceneLayout::GetIngameSceneLayout(); locStage && locGame)
        locStage->StartTimer(SECONDS_TO_STOP, [locEnded = QPointer<QuorinGame>(locGame)] {
            // The timer does nothing when the match is gone, when its last line has already come,
            // or when another match has taken its place, as after a puzzle retry.
            if (!locEnded || locEnded->isStopped || locEnded != IngameSceneLayout::GetQuorinGame())
                return;
            engine::Log::Warning("The match has ended but its server has not stopped it: it is stopped here");
            locEnded->isStopped = true;
            // The parts are laid out like the server's own line, name first and then the field, so
            // StopGame reads isPractice as false here.
            TheScheduler().QueueAction(MakeAction<StopGame>({"$stopGame", "isPractice:False"}));
        });
    co_await TheScheduler().EmptyWaitingActionsInScheduler();
    co_await Next(locDelay);
}

void StopGame::Submit() {
    // The match's last line: a cut from here on no longer calls for a reconnection.
    if (QuorinGame* locGame = IngameSceneLayout::GetQuorinGame())
        locGame->isStopped = true;
    SchedulableServerAction::Submit();
}

Routine StopGame::ConcreteRun() {
    QuorinGame* locGame = IngameSceneLayout::GetQuorinGame();
    // Outside a match there is nothing to stop, and nothing to leave: the way out that it would put aside would take
    // the player out of the next match, from behind its versus splash.
    if (!locGame && !GameStateManager::Get().IsCurrentState<IngameState>()) {
        engine::Log::Warning("The end of a match came outside any match: " + parameters.join('|'));
        co_return co_await Next(0);
    }
    // A "$victory" that was let through when the match ended goes first, while there is a board to show it on.
    if (locGame && !locGame->hasVictoryBeenReceived && TheScheduler().IsQueued<Victory>()) {
        // A copy with the same parameters is queued and this one ends, which lets the waiting
        // victory run first. Once no victory is queued the copy passes this test, even if the
        // victory could show nothing and left the flag unset, so this cannot repeat forever.
        TheScheduler().QueueAction(MakeAction<StopGame>(parameters));
        co_return co_await Next(0);
    }
    // The type is kept in a local because the reward step at the end needs it after DestroyGame.
    // Without a match it stays NONE.
    QuorinGame::GameType locType = QuorinGame::GameType::NONE;
    if (locGame) {
        locType = locGame->gameType;
        locGame->SetActive(false);
        locGame->DestroyGame();
        // Set here as well, since a match can be stopped without a GameOver before it.
        locGame->hasGameEnded = true;
        locGame->isTornDown = true;
        // Blueprints that this match has unlocked are shown with its rewards.
        const ResourceManager* locResources = ApplicationManager::resourceManager;
        if (BlueprintManager* locBlueprints = locResources ? locResources->GetBlueprintManager() : nullptr)
            for (const Blueprint* locBlueprint : locBlueprints->GetBlueprintRewards())
                PutAside({"BlueprintReward", "blueprintName:" + locBlueprint->GetReferenceName(), "source:empty"});
    } else {
        engine::Log::Warning("locQuorinGame is null : " + parameters.join('|'));
    }
    if (ApplicationManager::applicationManager->isInFullErrorReportMode)
        engine::Log::Warning("StopGame");

    // These resets run with or without a match root, so ranked modes, terminable actions and a
    // drag in progress do not carry over into what comes next.
    GameStateManager::Get().SetMyRankedMode(RankedMode::NONE);
    GameStateManager::Get().SetHisRankedMode(RankedMode::NONE);
    TheScheduler().ClearTerminableActions();
    InputManager::Get().ResetDrag(false);
    // Only a splash that is still up has to open; one that has gone is not made anew just to be asked.
    if (auto* locSplash = engine::GetComponent<GameSplashScreenLayout>(GuiManager::Get().gameSplashScreenGui.Made());
        locSplash && locSplash->isVisible()) {
        // The loading sign is hidden first, so that it does not show while the splash opens.
        engine::SetActive(locSplash->loadingTransform, false);
        locSplash->Open(false);
    }
    // Rewards are not shown while a match root exists: the reward screen takes the in-game scene away first.
    if (ApplicationManager::hackLastReward || ApplicationManager::hackLevelUpReward) {
        GameStateManager::Get().HandleMessage(MessageType::GO_TO_REWARD);
        // The handler waits for the reward scene to be ready before it puts aside the step that
        // completes the rewards.
        co_await SceneLayout::WaitUntilInitialised(QuorinSceneManager::SceneType::REWARD);
    }
    co_await TheScheduler().EmptyWaitingActionsInScheduler();
    // The parts are in "name:value" form: a PVE match that was no practice gives "gameType:PVE"
    // and "isPractice:False".
    PutAside({"RewardCompleted", "gameType:" + engine::EnumName(locType),
              QString("isPractice:") + (isPractice ? "True" : "False")});
    co_await TheScheduler().EmptyWaitingActionsInScheduler();
    co_await Next(0);
}

Routine CleanPuzzle::ConcreteRun() {
    IngameSceneLayout& locScene = IngameSceneLayout::Get();
    GameNetworkManager* locConnection = locScene.GetGameNetworkManager();
    // A retry reuses the open game connection. Without one this returns before anything is torn
    // down, so the old board stays.
    if (!locConnection || !locConnection->IsConnected()) {
        engine::Log::Error("Trying to retry a puzzle but game network manager is not already connected");
        co_return co_await Next(0);
    }
    // StartGame::ConcreteRun looks at whether this cover is visible to tell a retry from a first
    // start, so it has to stay up until then.
    engine::SetActive(Hud().puzzleRetryFadeToBlackAnimator, true);
    // The second gives the cover time to close before the old board is destroyed behind it.
    co_await Seconds{1};

    if (QuorinGame* locOld = IngameSceneLayout::GetQuorinGame())
        locOld->DisableAllGameEntities();
    InputManager& locInput = InputManager::Get();
    // The input manager outlives the board, so its drag source and docked location are dropped
    // before the entities they may point to are destroyed.
    locInput.SetDragSource(nullptr);
    locInput.dockedLocation = nullptr;
    locInput.ResetDrag(false);
    // The old attempt's events name players that are about to go.
    if (HistoryLogLayout* locHistory = Hud().historyLogLayout)
        locHistory->CleanHistory();
    TheScheduler().ClearTerminableActions();
    // Scene and connection are fetched again after the wait, not taken from the references above.
    IngameSceneLayout& locSameScene = IngameSceneLayout::Get();
    locSameScene.DestroyQuorinGame();
    QuorinGame& locNew = Require(locSameScene.InstantiateQuorinGame(), "new match root");
    locNew.worldGameId = gameId;
    if (engine::Animator* locAnimator = locNew.GetCameraAnimator())
        locAnimator->SetBehaviourEnabled(false);
    Hud().ResetTimer();
    Hud().ResetUiAbilityState();
    if (NotificationsLayout* locBanner = GuiManager::Get().notificationsLayout)
        locBanner->HideMessage();
    GameNetworkManager& locSameConnection = Require(locSameScene.GetGameNetworkManager(), "game connection");
    // The account id is set before SendPlayerReady, which tells the server that the new board is
    // ready to be filled.
    if (const Account* locYou = DataManager::Get().GetYouAccount())
        locSameConnection.accountId = locYou->id;
    locSameConnection.SendPlayerReady(gameId);
    co_await Next(0);
}

} // namespace Kestrom
