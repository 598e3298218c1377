/*
 * Applies the server's lobby messages to the shared PrivateLobby and to the screen on display.
 * RegisterLobbyMessages binds each message name to its action class; an action then updates the
 * model first and redraws or changes screen afterwards. Several of them wait for scenes to load,
 * and since the state or the lobby may differ by then, they look both up again instead of keeping
 * earlier results. Most handlers finish by awaiting Next(0).
 */
#include "modes/lobby/LobbyMessages.h"

#include "app/ApplicationManager.h"
#include "app/screens/GameStateManager.h"
#include "app/screens/states/States.h"
#include "collection/deck_selection/DeckSelectionSceneLayout.h"
#include "data/localisation/Localise.h"
#include "data/records/Account.h"
#include "data/store/DataManager.h"
#include "engine/text/Markup.h"
#include "link/actions/MessageTable.h"
#include "link/actions/Scheduler.h"
#include "modes/lobby/LobbySceneLayout.h"
#include "modes/lobby/PrivateLobby.h"
#include "modes/lobby/PrivateLobbyDeckLayout.h"
#include "modes/lobby/PrivateLobbySetupLayout.h"
#include "ui/GuiManager.h"

namespace Kestrom {
namespace {

using SceneType = SceneLayout::SceneType;

GameStateManager& States() {
    return GameStateManager::Get();
}

// Null while the player has no lobby, so callers test it. The raw pointer does not keep the lobby
// alive; fetch it again after a wait.
PrivateLobby* Lobby() {
    return States().privateLobby.get();
}

Account* AccountOf(qint64 parId) {
    // Zero and negative ids stand for nobody, such as an empty player slot, and are not looked up.
    return parId > 0 ? DataManager::Get().GetData<Account>(parId) : nullptr;
}

bool IsInMatch() {
    return States().IsCurrentState<IngameState>();
}

void RedrawLobbyScreen() {
    // Does nothing when the setup screen is not there; the model keeps the change for a later
    // redraw.
    if (PrivateLobbySetupLayout* locScreen = LobbySceneLayout::GetPrivateLobbySetupLayout())
        locScreen->UpdateLayout();
}

void ShowBanner(const QString& parText) {
    GuiManager::Get().notificationsLayout->DisplayMessage(parText);
}

QString NameOf(const Account& parAccount) {
    // User names are escaped because they are inserted into text that may be read as markup.
    return engine::markup::Escape(parAccount.userName);
}

engine::Routine WhileScenesLoad() {
    // Checks once per frame and does not suspend at all when nothing is loading.
    while (QuorinSceneManager::Get().AreScenesLoading())
        co_await engine::NextFrame{};
}

} // namespace

void RegisterLobbyMessages(MessageTable& parTable) {
    parTable.Add<LobbyAccountAccepted>("$lobbyAccountAccepted");
    parTable.Add<LobbyState>("$lobbyState");
    parTable.Add<LobbyReady>("$lobbyReady");
    parTable.Add<PlayerReady>("$playerReady");
    parTable.Add<PlayerNotReady>("$playerNotReady");
    parTable.Add<LobbyMatchesCompleted>("$lobbyMatchesCompleted");
    parTable.Add<LobbyNotReady>("$lobbyNotReady");
    parTable.Add<RemoveFromLobby>("$removeFromLobby");
    parTable.Add<PlayerLeftTournament>("$playerLeftTournament");
    parTable.Add<SignUpTournamentSuccess>("$signUpTournamentSuccess");
}

engine::Routine LobbyAccountAccepted::ConcreteRun() {
    // A fresh lobby replaces any earlier one before the first wait, so a LobbyState handled later
    // has an object to fill.
    States().privateLobby = std::make_shared<PrivateLobby>();
    // The screen change is requested only after running loads have ended, and the routine then
    // waits for the lobby scene itself.
    co_await WhileScenesLoad();
    States().HandleMessage(MessageType::GO_TO_LOBBY);
    co_await SceneLayout::WaitUntilInitialised(SceneType::LOBBY);
    co_await Next(0);
}

bool LobbyState::CanBeRun() const {
    return !IsInMatch();
}

QList<qint64> LobbyState::ConvertListParamsToInts(const QString& parList) {
    QList<qint64> locIds;
    // Drops the first and last characters, taken to be brackets, and splits the rest. "[12, 7,,x]"
    // gives 12 and 7: the empty piece is skipped silently and x is logged. "[]" leaves one empty
    // piece, hence an empty list.
    for (const QString& locPiece : parList.mid(1, parList.size() - 2).split(',')) {
        if (locPiece.trimmed().isEmpty())
            continue;
        bool locIsNumber = false;
        const qint64 locId = locPiece.trimmed().toLongLong(&locIsNumber);
        if (locIsNumber)
            locIds.append(locId);
        else
            engine::Log::Warning("A lobby's list holds something that is no account id: " + locPiece);
    }
    return locIds;
}

void LobbyState::Initialize() {
    // Pairs each id text with the list it fills, so the three share one loop. Ids that yield no
    // account are left out, so a list can be shorter than its text.
    const std::pair<const QString*, QList<Account*>*> locLists[] = {
        {&spectatorIds, &spectators}, {&pendingIds, &pendings}, {&suggestedIds, &suggested}};
    for (const auto& [locText, locAccounts] : locLists)
        for (const qint64 locId : ConvertListParamsToInts(*locText))
            if (Account* locAccount = AccountOf(locId))
                locAccounts->append(locAccount);
}

engine::Routine LobbyState::ConcreteRun() {
    const GameMode locMode = isTournament != 0 ? GameMode::TOURNAMENT_LOBBY : GameMode::PRIVATE;
    // Set even when there is no lobby object, as deck selection depends on the mode and not on the
    // lobby.
    DeckSelectionSceneLayout::SetDeckSelectionMode(locMode);
    // The message carries the full state and overwrites these fields outright; nothing is merged
    // with what the lobby held before.
    if (PrivateLobby* locLobby = Lobby()) {
        locLobby->moderator = AccountOf(moderatorId);
        locLobby->player1 = AccountOf(player1Id);
        locLobby->player2 = AccountOf(player2Id);
        locLobby->isTournament = isTournament != 0;
        locLobby->spectators = spectators;
        locLobby->pendings = pendings;
        locLobby->suggested = suggested;
        locLobby->matchesFormat = matchesFormat;
        locLobby->isUsingTimebank = useTimebank != 0;
        locLobby->player1Wins = player1Wins;
        locLobby->player2Wins = player2Wins;
    }
    // Away from the lobby screen only the model is updated. Waiting here in another state could
    // hang on a scene that is not coming.
    if (States().IsCurrentState<GameLobbyState>()) {
        co_await SceneLayout::WaitUntilInitialised(SceneType::LOBBY);
        RedrawLobbyScreen();
        co_await ApplicationManager::scheduler->EmptyWaitingActionsInScheduler();
    }
    co_await Next(0);
}

engine::Routine LobbyReady::ConcreteRun() {
    if (PrivateLobby* locLobby = Lobby()) {
        locLobby->isReady = true;
        // Players move on to choosing a deck, while the others stay and see the lobby redrawn as
        // ready.
        if (locLobby->IsPlayer())
            co_await DeckSelectionSceneLayout::SelectPrivateLobbyDeckGui();
        else
            RedrawLobbyScreen();
    }
    co_await Next(0);
}

void PlayerReady::SetReady(qint64 parAccountId, bool parIsReady) {
    // Readiness is shown only on the deck screen and is not stored in the lobby, so a message that
    // arrives in another state leaves no trace.
    if (!States().IsCurrentState<DeckSelectionState>())
        return;
    auto* locRoot = QuorinSceneManager::Get().GetSceneLayout<DeckSelectionSceneLayout>(SceneType::DECK_SELECTION);
    // The cast yields null for a missing layout or one of another type, and the test below covers
    // both as well as an inactive panel.
    auto* locPanel = locRoot ? qobject_cast<PrivateLobbyDeckLayout*>(locRoot->GetPrivateLobbyDeckLayout()) : nullptr;
    if (!locPanel || !locPanel->IsActiveAndEnabled())
        return;
    const Account* locYou = DataManager::Get().GetYouAccount();
    // An id other than the player's own is taken as the opponent's, and so is any id while the
    // player's account is unknown.
    if (locYou && parAccountId == locYou->id)
        locPanel->SetPlayerReady(parIsReady);
    else
        locPanel->SetOpponentReady(parIsReady);
}

engine::Routine PlayerReady::ConcreteRun() {
    SetReady(accountId, true);
    co_await Next(0);
}

engine::Routine PlayerNotReady::ConcreteRun() {
    PlayerReady::SetReady(accountId, false);
    co_await Next(0);
}

bool LobbyMatchesCompleted::CanBeRun() const {
    return States().IsCurrentState<GameLobbyState>();
}

engine::Routine LobbyMatchesCompleted::ConcreteRun() {
    co_await WhileScenesLoad();
    if (PrivateLobby* locLobby = Lobby()) {
        // An id of 0 clears the winner, since AccountOf then gives null.
        locLobby->tournamentMatchesWinner = AccountOf(winnerId);
        RedrawLobbyScreen();
    }
    co_await Next(0);
}

bool LobbyNotReady::CanBeRun() const {
    return !IsInMatch();
}

engine::Routine LobbyNotReady::ConcreteRun() {
    // Only a player who is on the way to the lobby, or in it, waits for its screen: from anywhere else the
    // wait would never end, and the scheduler with it.
    if (States().IsCurrentState<DeckSelectionState>())
        States().HandleMessage(MessageType::GO_TO_LOBBY);
    // Tested anew because the message just above may have changed the state; someone coming from
    // deck selection can thus wait here too.
    if (States().IsCurrentState<GameLobbyState>())
        co_await SceneLayout::WaitUntilInitialised(SceneType::LOBBY);
    if (PrivateLobby* locLobby = Lobby()) {
        // Undoes the flag set by LobbyReady, whichever screen is showing.
        locLobby->isReady = false;
        RedrawLobbyScreen();
    }
    const Account* locYou = DataManager::Get().GetYouAccount();
    // The banner is meant for the others: whoever cancelled gets none, and an id without an
    // account shows nothing.
    if (const Account* locOther = AccountOf(accountId); locOther && locOther != locYou)
        ShowBanner(Localise("LOBBY_DECK_PICKING_CANCELED", NameOf(*locOther)));
    co_await Next(0);
}

engine::Routine RemoveFromLobby::ConcreteRun() {
    // The lobby is left completely before the banner appears, which is shown for a kick and not
    // for other removals.
    co_await States().LeaveLobbyRoutine();
    if (kicked != 0)
        ShowBanner(Localise("KICKED_FROM_LOBBY"));
    co_await Next(0);
}

engine::Routine PlayerLeftTournament::ConcreteRun() {
    const Account* locLeaver = AccountOf(leaverId);
    const Account* locWinner = AccountOf(winnerId);
    // Both names go into the text, so one unknown account suppresses the banner, but the lobby is
    // left all the same.
    if (locLeaver && locWinner)
        ShowBanner(Localise("PLAYER_LEFT_TOURNAMENT", NameOf(*locLeaver), NameOf(*locWinner)));
    co_await States().LeaveLobbyRoutine();
    co_await Next(0);
}

engine::Routine SignUpTournamentSuccess::ConcreteRun() {
    // Signing up from deck selection returns the player home; in any other state the current
    // screen stays and just the banner is shown.
    if (States().IsCurrentState<DeckSelectionState>())
        States().HandleMessage(MessageType::GO_TO_HOME);
    ShowBanner(Localise("TOURNAMENT_SIGNUP_SUCCESSFUL"));
    co_await engine::NextFrame{};
}

} // namespace Kestrom
