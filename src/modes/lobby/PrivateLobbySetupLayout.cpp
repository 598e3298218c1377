/*
 * Draws the lobby screen from the shared PrivateLobby and sends the moderator's choices to the
 * world server. InitialiseNewLobby resets the screen for a lobby, and UpdateLayout then redraws
 * seats, settings, scores and member rows from it. Each redraw renews the subscriptions to the
 * members' records, so a presence change between redraws refreshes that member's row and the ready
 * button. Clicks do not edit the lobby copy: they send a command, and the screen shows the outcome
 * at a later redraw. LeaveLobby drops the screen's pointer to the lobby, after which most methods
 * return early.
 */
#include "modes/lobby/PrivateLobbySetupLayout.h"

#include "app/ApplicationManager.h"
#include "app/screens/GameStateManager.h"
#include "data/localisation/Localise.h"
#include "data/records/Account.h"
#include "data/store/DataManager.h"
#include "economy/cosmetics/CosmeticItemManager.h"
#include "engine/scene/Stage.h"
#include "engine/text/Label.h"
#include "engine/text/Markup.h"
#include "home/top_bar/TopBarLayout.h"
#include "link/net/WorldNetworkManager.h"
#include "modes/lobby/LobbySceneLayout.h"
#include "ui/GuiManager.h"
#include "ui/dialogs/DialogManager.h"
#include "ui/tooltips/CustomContextMenu.h"
#include "ui/widgets/AccountLayout.h"

namespace Kestrom {
namespace {

// The position is the dropdown's value and the entry is the format sent to the server: value 2
// means format 3. Position 0 means that no format is chosen yet.
constexpr int MATCHES_FORMATS[] = {0, 1, 3, 5};

WorldNetworkManager& World() {
    return *ApplicationManager::worldNetworkManager;
}

// Spectating reads as in game and queueing as offline, so a member who watches a match gets the
// same text as one who plays.
QString PresenceKey(ConnectionStatus parStatus) {
    if (parStatus == ConnectionStatus::SPECTATING)
        parStatus = ConnectionStatus::INGAME;
    else if (parStatus == ConnectionStatus::IN_QUEUE)
        parStatus = ConnectionStatus::OFFLINE;
    return "FRIENDLIST_" + engine::EnumName(parStatus);
}

} // namespace

void LobbyAccountListItem::OnCreate() {
    engine::Subscribe(acceptSuggestionButton, &QuorinButtonDock::onClick, this,
                      &LobbyAccountListItem::OnAcceptSuggestionButton);
    engine::Subscribe(refuseSuggestionButton, &QuorinButtonDock::onClick, this,
                      &LobbyAccountListItem::OnRefuseSuggestionButton);
    engine::Subscribe(rowButton, &Clickable::onClick, this, &LobbyAccountListItem::OnClick);
}

void LobbyAccountListItem::SetAccount(Account* parAccount, LobbyRole parLobbyRole, LobbyAccountState parLobbyState,
                                      bool parIsModerator) {
    account = parAccount;
    accountName->SetText(engine::markup::Escape(parAccount->userName));
    // Rows are reused for other accounts, so whatever the previous one had switched on is hidden
    // first. The branches below turn on just what applies.
    for (QQuickItem* locPart : {moderatorPanel.data(), suggestionPanel.data(), avatarImage.data(), statusPanel.data()})
        engine::SetActive(locPart, false);
    UpdateConnectionStatus();
    engine::SetActive(moderatorPanel, parIsModerator);
    const PrivateLobby* locLobby = GameStateManager::Get().privateLobby.get();
    switch (parLobbyState) {
    case LobbyAccountState::CONFIRMED: {
        static const QMap<LobbyRole, QString> ROLE_KEYS{{LobbyRole::PLAYER_1, "LOBBY_PLAYER_1_STATUS"},
                                                        {LobbyRole::PLAYER_2, "LOBBY_PLAYER_2_STATUS"},
                                                        {LobbyRole::SPECTATOR, "LOBBY_SPECTATOR_STATUS"}};
        SetAccountStatus(Localise(ROLE_KEYS.value(parLobbyRole)));
        break;
    }
    case LobbyAccountState::SUGGESTED:
        SetAccountStatus(Localise("LOBBY_ACCOUNT_SUGGESTED"));
        // Everybody sees that the account is suggested, but the accept and refuse buttons appear
        // for the moderator alone.
        engine::SetActive(suggestionPanel, locLobby && locLobby->IsModerator());
        break;
    case LobbyAccountState::PENDING:
        SetAccountStatus(Localise("LOBBY_GAME_INVITE_PENDING"));
        break;
    }
}

void LobbyAccountListItem::UpdateConnectionStatus() {
    if (!account)
        return;
    // Presence is shown just for members who are somewhere other than the lobby. The id test keeps
    // the placeholder of an empty seat from being marked as away.
    const bool locIsAway = account->connectionStatus != ConnectionStatus::IN_LOBBY && account->id != 0;
    engine::SetActive(statusPanel, locIsAway);
    if (locIsAway)
        statusPanelText->SetText(Localise(PresenceKey(account->connectionStatus)));
    // A negative avatar id means no picture, as with the empty seat's -1. The image is then hidden
    // instead of drawn blank.
    avatarSprite =
        account->pickedAvatarId < 0 ? QString() : CosmeticItemManager::Get().GetMiniAvatar(account->pickedAvatarId);
    engine::SetActive(avatarImage, !avatarSprite->isEmpty());
}

void LobbyAccountListItem::SetAccountStatus(const QString& parLocalisedValue) {
    accountStatus->SetText(parLocalisedValue);
}

void LobbyAccountListItem::OnAcceptSuggestionButton() {
    // The parameter is appended before the command that carries it. If the record is gone by now,
    // the id sent is 0.
    World().AppendParameter("suggestedId", account ? account->id : 0);
    World().SendCommand("lobbyAcceptAccount");
}

void LobbyAccountListItem::OnRefuseSuggestionButton() {
    World().AppendParameter("suggestedId", account ? account->id : 0);
    World().SendCommand("lobbyRefuseAccount");
}

void LobbyAccountListItem::OnClick() {
    // The menu opens at 60% of the row's width and half its height, converted to canvas
    // coordinates: in a row of 200 by 40 that is the point (120, 20). Nothing happens while the
    // lobby scene is not loaded.
    if (PrivateLobbySetupLayout* locScreen = LobbySceneLayout::GetPrivateLobbySetupLayout())
        locScreen->DisplayAccountContextMenu(
            account, engine::Stage::Get().Canvas()->mapFromItem(this, QPointF(width() * 0.6, height() / 2)));
}

// The two emblems are created here, and InitialiseNewLobby uses them without a null test, so this
// has to run before it.
void PrivateLobbySetupLayout::OnCreate() {
    engine::Subscribe(matchesFormatDropdown, &Dropdown::onValueChanged, this,
                      &PrivateLobbySetupLayout::OnMatchesFormatValueChanged);
    engine::Subscribe(useTimebankToggle, &Toggle::onValueChanged, this,
                      &PrivateLobbySetupLayout::OnUseTimebankValueChanged);
    engine::Subscribe(readyButton, &QuorinButtonDock::onClick, this, &PrivateLobbySetupLayout::OnLobbyReadyButton);
    QQmlComponent* locTemplate = GuiManager::Get().accountLayoutTemplate;
    player1Layout = engine::Instantiate<AccountLayout>(locTemplate, player1EmblemDock);
    player2Layout = engine::Instantiate<AccountLayout>(locTemplate, player2EmblemDock);
    // A seat shows who sits there, not their level: the record's later changes must not bring the level back.
    player1Layout->LockOnSet();
    player2Layout->LockOnSet();
}

void PrivateLobbySetupLayout::OnEnable() {
    WhileEnabled(engine::Subscribe(&TopBarLayout::Get(), &TopBarLayout::onBackButtonActions, this,
                                   &PrivateLobbySetupLayout::OnHomeScreen));
}

// Brings the screen back to an untouched state before the first redraw, so that no winner panel,
// score or setting of an earlier lobby stays visible. A null lobby is accepted and leaves two
// empty seats.
void PrivateLobbySetupLayout::InitialiseNewLobby(std::shared_ptr<PrivateLobby> parPrivateLobby) {
    privateLobby = std::move(parPrivateLobby);
    // The placeholder has to exist before the seats are drawn below, because UpdatePlayerLayout
    // falls back on it when a seat has no account.
    emptyModelAccount = std::make_unique<Account>(0);
    emptyModelAccount->pickedAvatarId = -1;
    player1Layout->ResetLayout();
    player2Layout->ResetLayout();
    readyButton->interactable = false;
    for (QQuickItem* locPart :
         std::initializer_list<QQuickItem*>{playersPickingDecksPanel, tournamentSettingsPanel, player1TournamentWins,
                                            player2TournamentWins, player1WinnerPanel, player2WinnerPanel})
        engine::SetActive(locPart, false);
    matchesFormatDropdown->value = 0;
    useTimebankToggle->isOn = true;
    // The first two rows belong to the seats and survive redraws, so a second lobby finds them in
    // place and adds none.
    while (accountListItems.size() < 2)
        AddNewLobbyAccountListItem();
    // Both seats are drawn empty first. With a null lobby UpdateLayout returns at once, and this
    // is what remains on screen.
    UpdatePlayerLayout(nullptr, player1Layout, LobbyRole::PLAYER_1, 1);
    UpdatePlayerLayout(nullptr, player2Layout, LobbyRole::PLAYER_2, 2);
    UpdateLayout();
}

LobbyAccountListItem* PrivateLobbySetupLayout::AddNewLobbyAccountListItem() {
    auto* locItem = engine::Instantiate<LobbyAccountListItem>(accountListItemTemplate, playersListPanel);
    accountListItems.append(locItem);
    return locItem;
}

// Can be called after any change to the lobby: it redraws from the current state and needs no
// account of what changed.
void PrivateLobbySetupLayout::UpdateLayout() {
    if (!privateLobby)
        return;
    // The old subscriptions go before the rows are filled again. Otherwise each redraw would add
    // one more callback for every member who stayed.
    CleanOldLobbyAccountsOnSetCallbacks();
    accountListener = std::make_unique<QObject>();
    UpdateReadyState();
    const PrivateLobby& locLobby = *privateLobby;
    engine::SetActive(playersPickingDecksPanel, locLobby.isReady);
    for (QQuickItem* locPart :
         std::initializer_list<QQuickItem*>{tournamentSettingsPanel, player1TournamentWins, player2TournamentWins})
        engine::SetActive(locPart, locLobby.isTournament);
    UpdatePlayerLayout(locLobby.player1, player1Layout, LobbyRole::PLAYER_1, 1);
    UpdatePlayerLayout(locLobby.player2, player2Layout, LobbyRole::PLAYER_2, 2);
    lobyType->SetText(Localise(locLobby.isTournament ? "TOURNAMENT_LOBBY" : "PRIVATE_LOBBY"));

    if (locLobby.isTournament) {
        // The settings are fixed once a game has been won: a score of 1 to 0 already makes the sum
        // 1 and locks both controls. This also unlocks a control that its change handler had
        // locked.
        const bool locCanChange = locLobby.IsModerator() && locLobby.GetTournamentPlayedGames() == 0;
        matchesFormatDropdown->interactable = locCanChange;
        useTimebankToggle->interactable = locCanChange;
        // Other clients follow the lobby's format at each redraw. The moderator's dropdown takes
        // it only while it still stands at 0, so a redraw does not overwrite a choice made here.
        if (!locLobby.IsModerator())
            SetSelectedMatchesFormat(locLobby.matchesFormat);
        else if (matchesFormatDropdown->value == 0 && locLobby.matchesFormat != 0)
            SetSelectedMatchesFormat(locLobby.matchesFormat);
        // The same split holds for the timebank: others copy the flag, while the moderator's
        // toggle can be switched off by a redraw but not on.
        if (!locLobby.IsModerator())
            useTimebankToggle->isOn = locLobby.isUsingTimebank;
        else if (useTimebankToggle->isOn && !locLobby.isUsingTimebank)
            useTimebankToggle->isOn = false;
        player1TournamentWins->SetText(QString::number(locLobby.player1Wins));
        player2TournamentWins->SetText(QString::number(locLobby.player2Wins));
        if (locLobby.AreTournamentMatchesCompleted()) {
            const Account* locWinner = locLobby.GetTournamentMatchesWinner();
            // The panel is chosen by the seat the winner holds now. If the winner sits in neither
            // seat, no panel is switched on here.
            if (locWinner == locLobby.player1)
                engine::SetActive(player1WinnerPanel, true);
            else if (locWinner == locLobby.player2)
                engine::SetActive(player2WinnerPanel, true);
        }
    }

    if (!locLobby.spectators.isEmpty()) {
        // The separator is made with the first spectator and destroyed with the last. Its guarded
        // pointer tells which of the two is due.
        if (!lobbyAccountsSeparator)
            lobbyAccountsSeparator = engine::InstantiateItem(separatorTemplate, playersListPanel);
        engine::SetActive(lobbyAccountsSeparator, true);
    } else if (lobbyAccountsSeparator) {
        lobbyAccountsSeparator->setParentItem(nullptr);
        engine::Destroy(lobbyAccountsSeparator);
    }
    for (int locIndex = 0; locIndex < locLobby.spectators.size(); ++locIndex) {
        // Spectators start at row 2, after the seats: the third spectator has index 2 and gets row
        // 4. Existing rows are refilled before new ones are made.
        LobbyAccountListItem* locRow =
            2 + locIndex < accountListItems.size() ? accountListItems[2 + locIndex] : AddNewLobbyAccountListItem();
        UpdateAccountLayout(locLobby.spectators[locIndex], locRow, LobbyRole::SPECTATOR);
    }
    // Surplus rows are dropped from the end. With five rows and one spectator left, the limit is 3
    // and two rows go.
    while (accountListItems.size() > 2 + locLobby.spectators.size()) {
        LobbyAccountListItem* locRow = accountListItems.takeLast();
        // Detaching the row takes it off the panel before its destruction is requested.
        locRow->setParentItem(nullptr);
        engine::Destroy(locRow);
    }
}

// Draws one seat twice over: as the large emblem and as its row in the member list. A null account
// stands for an empty seat.
void PrivateLobbySetupLayout::UpdatePlayerLayout(Account* parAccount, AccountLayout* parLayout, LobbyRole parRole,
                                                 int parPlayerId) {
    Account* locAccount = parAccount ? parAccount : emptyModelAccount.get();
    const bool locKeepsFinal =
        privateLobby && privateLobby->isTournament && privateLobby->AreTournamentMatchesCompleted();
    // Once a series is decided, an emblem that shows a real account keeps it. If player 2 then
    // leaves, the emblem still names the finalist, while the row below turns to the placeholder.
    // An emblem without a real account is still filled.
    if (!locKeepsFinal || parLayout->GetAccountData() == emptyModelAccount.get() || !parLayout->GetAccountData()) {
        parLayout->SetData(locAccount);
        parLayout->SetLevelPanelActive(false);
    }
    // Seat 1 uses row 0 and seat 2 row 1. A missing row comes back as null, which
    // UpdateAccountLayout ignores.
    UpdateAccountLayout(locAccount, accountListItems.value(parPlayerId - 1), parRole);
}

void PrivateLobbySetupLayout::UpdateAccountLayout(Account* parAccount, LobbyAccountListItem* parItem,
                                                  LobbyRole parRole) {
    if (!parItem)
        return;
    // InitialiseNewLobby draws the seats before UpdateLayout has made a listener, so one may have
    // to be created here.
    if (!accountListener)
        accountListener = std::make_unique<QObject>();
    // The listener object is the context of the subscription, and resetting it ends the callback.
    // The row is held by a guarded pointer because it may be destroyed while the record lives on.
    engine::Subscribe(parAccount, &Data::onSet, accountListener.get(), [this, locItem = QPointer(parItem)] {
        UpdateReadyState();
        if (locItem)
            locItem->UpdateConnectionStatus();
    });
    const PrivateLobby* locLobby = GameStateManager::Get().privateLobby.get();
    parItem->SetAccount(parAccount, parRole, GetAccountLobbyState(parAccount),
                        locLobby && locLobby->moderator == parAccount && parAccount->id != 0);
}

void PrivateLobbySetupLayout::CleanOldLobbyAccountsOnSetCallbacks() {
    accountListener.reset();
}

LobbyAccountState PrivateLobbySetupLayout::GetAccountLobbyState(const Account* parAccount) const {
    return privateLobby ? privateLobby->GetAccountLobbyState(parAccount) : LobbyAccountState::CONFIRMED;
}

// Runs at each redraw and whenever a shown member's record is set. It starts from a disabled
// button and a hidden warning, so each early return below leaves the button off.
void PrivateLobbySetupLayout::UpdateReadyState() {
    readyButton->interactable = false;
    engine::SetActive(playersInGamePanel, false);
    if (!privateLobby)
        return;
    const PrivateLobby& locLobby = *privateLobby;
    // A tournament also needs a chosen format, read from the dropdown, and a series that is still
    // open.
    if (!locLobby.IsModerator() || locLobby.isReady ||
        (locLobby.isTournament && (matchesFormatDropdown->value <= 0 || locLobby.AreTournamentMatchesCompleted())))
        return;
    // A member still in a game or watching one blocks the start, and the panel tells the moderator
    // why.
    if (locLobby.ArePlayersStillInGame()) {
        engine::SetActive(playersInGamePanel, true);
        return;
    }
    // Both seats must be taken, no invitation or suggestion may be open, and all members must be
    // in the lobby. Two seated players with one pending invitation are not enough.
    readyButton->interactable = locLobby.player1 && locLobby.player2 && locLobby.pendings.isEmpty() &&
                                locLobby.suggested.isEmpty() && locLobby.ArePlayersInLobbyState();
}

void PrivateLobbySetupLayout::OnLobbyReadyButton() {
    World().SendCommand("lobbyReady");
}

void PrivateLobbySetupLayout::SetSelectedMatchesFormat(int parFormat) {
    // Turns a format into its dropdown position: 5 gives 3. A format that is not in the table
    // leaves the dropdown unchanged.
    const auto locOption = std::ranges::find(MATCHES_FORMATS, parFormat);
    if (locOption != std::end(MATCHES_FORMATS))
        matchesFormatDropdown->value = int(locOption - std::begin(MATCHES_FORMATS));
}

void PrivateLobbySetupLayout::OnMatchesFormatValueChanged(int parNewValue) {
    // Clients other than the moderator's stop here, so showing them the lobby's format sends
    // nothing back.
    if (!privateLobby || !privateLobby->IsModerator())
        return;
    // The dropdown stays locked until a redraw decides anew whether it may be used, which holds
    // back a second change in the meantime.
    matchesFormatDropdown->interactable = false;
    // The range test guards the array access: 3 sends format 5, while 0 or a value outside the
    // table sends 0.
    World().AppendParameter("format", parNewValue >= 1 && parNewValue <= 3 ? MATCHES_FORMATS[parNewValue] : 0);
    World().SendCommand("lobbySetMatchesFormat");
}

void PrivateLobbySetupLayout::OnUseTimebankValueChanged(bool parNewValue) {
    if (!privateLobby || !privateLobby->IsModerator())
        return;
    // Locked until the next redraw, like the format dropdown.
    useTimebankToggle->interactable = false;
    World().AppendParameter("useTimebank", parNewValue);
    World().SendCommand("lobbySetUseTimebank");
}

void PrivateLobbySetupLayout::OnHomeScreen() {
    // With the series decided there is nothing left to forfeit, so the player leaves without being
    // asked.
    if (privateLobby && privateLobby->isTournament && privateLobby->AreTournamentMatchesCompleted())
        return LeaveLobby();
    // The tournament wording is for a seated player in a series with at least one win on the
    // board. Spectators get the ordinary question.
    const bool locHasPlayed = privateLobby && privateLobby->isTournament && privateLobby->IsPlayer() &&
                              privateLobby->GetTournamentPlayedGames() > 0;
    GuiManager::Get().GetDialogManager()->ShowOkCancelPrompt(locHasPlayed ? "TOURNAMENT_LOBBY_LEAVE_CONFIRMATION"
                                                                          : "LOBBY_LEAVE_CONFIRMATION",
                                                             {this, [this] { LeaveLobby(); }}, {});
}

void PrivateLobbySetupLayout::LeaveLobby() {
    // The pointer is dropped first, so a redraw that arrives while the player is leaving does
    // nothing. The state manager holds a pointer of its own, which this does not touch.
    privateLobby.reset();
    World().SendCommand("leaveLobby");
    GameStateManager& locStates = GameStateManager::Get();
    locStates.StartRoutine(locStates.LeaveLobbyRoutine());
}

void PrivateLobbySetupLayout::DisplayAccountContextMenu(Account* parAccount, QPointF parCanvasPoint) {
    // The menu is for the moderator, for real accounts, and for a lobby that is not locked. An
    // empty seat's row opens nothing.
    if (!privateLobby || !parAccount || !privateLobby->IsModerator() || parAccount == emptyModelAccount.get() ||
        parAccount->id == 0 || privateLobby->isReady)
        return;
    const PrivateLobby& locLobby = *privateLobby;
    const bool locIsStarted = locLobby.AreTournamentGamesStarted();
    const qint64 locId = parAccount->id;
    // The entry keeps the id and not the account pointer, so it does not depend on the record
    // still existing when it is chosen.
    const auto locChangeRole = [locId](LobbyRole parRole) {
        return Callback{[locId, parRole] {
            World().AppendParameter("accountId", locId);
            World().AppendParameter("role", parRole);
            World().SendCommand("lobbyChangeRole");
        }};
    };
    contextMenu->ClearMenuItems();
    // The role an account already has is not offered. Before the first win, player 1 gets entries
    // for player 2, spectator and, unless moderator, kick. After it the role entries disappear for
    // everybody.
    if (!locIsStarted && locLobby.player1 != parAccount)
        contextMenu->AddMenuItem("LOBBY_SET_PLAYER_1", locChangeRole(LobbyRole::PLAYER_1));
    if (!locIsStarted && locLobby.player2 != parAccount)
        contextMenu->AddMenuItem("LOBBY_SET_PLAYER_2", locChangeRole(LobbyRole::PLAYER_2));
    if (!locIsStarted && !locLobby.spectators.contains(parAccount))
        contextMenu->AddMenuItem("LOBBY_SET_SPECTATOR", locChangeRole(LobbyRole::SPECTATOR));
    // The moderator cannot be kicked, nor can a seated player once a series has a score; a
    // spectator still can.
    if (locLobby.moderator != parAccount && !(locIsStarted && locLobby.IsPlayer(parAccount)))
        contextMenu->AddMenuItem("LOBBY_KICK_PLAYER", Callback{[locId] {
                                     World().AppendParameter("kickedAccountId", locId);
                                     World().SendCommand("kickFromLobby");
                                 }});
    // In a started series the moderator's own row has no entry left, and then no menu opens.
    if (!contextMenu->IsEmpty())
        contextMenu->ShowAt(parCanvasPoint);
}

} // namespace Kestrom
