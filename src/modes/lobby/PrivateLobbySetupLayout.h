/*
 * Declares the lobby screen and the member rows it creates. The screen owns the order of the rows,
 * the placeholder for empty seats and the subscriptions to the members' records, and it shares the
 * lobby itself with the state manager. A row knows just its account: it sends the answer to a
 * suggestion on its own, but passes a click back to the screen, which builds the context menu.
 */
#pragma once

#include "modes/lobby/PrivateLobby.h"
#include "ui/kit/Dropdown.h"
#include "ui/kit/Toggle.h"
#include "ui/widgets/QuorinButtonDock.h"

// The linked types are merely declared in this header. These lines give the generated meta-object
// code their full definitions without passing the includes on to each user of the header.
Q_MOC_INCLUDE("engine/text/Label.h")
Q_MOC_INCLUDE("ui/tooltips/CustomContextMenu.h")
Q_MOC_INCLUDE("ui/widgets/AccountLayout.h")

namespace engine {
class Label;
}

namespace Kestrom {

class AccountLayout;
class CustomContextMenu;

/// One member of the lobby: name, role or invitation, presence, and the moderator's answer to a suggestion.
class LobbyAccountListItem : public engine::Node {
    Q_OBJECT
    QML_ELEMENT

    LINK(QQuickItem, moderatorPanel);
    LINK(engine::Label, accountName);
    LINK(engine::Label, accountStatus);
    LINK(QQuickItem, avatarImage);
    // Empty when the account has no avatar picked, and avatarImage is then hidden.
    SHOWN(QString, avatarSprite);
    LINK(QQuickItem, suggestionPanel);
    LINK(Kestrom::QuorinButtonDock, acceptSuggestionButton);
    LINK(Kestrom::QuorinButtonDock, refuseSuggestionButton);
    LINK(QQuickItem, statusPanel);
    LINK(engine::Label, statusPanelText);
    LINK(Kestrom::Clickable, rowButton);

public:
    void SetAccount(Account* parAccount, LobbyRole parLobbyRole, LobbyAccountState parLobbyState, bool parIsModerator);
    // Refreshes presence and avatar alone, so a record change does not disturb the name, role or
    // buttons.
    void UpdateConnectionStatus();
    void SetAccountStatus(const QString& parLocalisedValue);
    Account* GetAccount() const { return account; }
    void OnAcceptSuggestionButton();
    void OnRefuseSuggestionButton();
    void OnClick();

protected:
    void OnCreate() override;

private:
    // Becomes null by itself if the record is destroyed, which is why the row tests it before use.
    QPointer<Account> account;
};

/// The lobby screen: the two seats, the members, the tournament settings and scores, and the moderator's controls.
class PrivateLobbySetupLayout : public engine::Node {
    Q_OBJECT
    QML_ELEMENT

    LINK(Kestrom::QuorinButtonDock, readyButton);
    LINK(QQuickItem, player1EmblemDock);
    LINK(QQuickItem, player2EmblemDock);
    LINK(engine::Label, lobyType);
    LINK(QQuickItem, playersListPanel);
    LINK(QQuickItem, playersPickingDecksPanel);
    LINK(QQuickItem, playersInGamePanel);
    LINK(QQmlComponent, accountListItemTemplate);
    LINK(QQmlComponent, separatorTemplate);
    LINK(Kestrom::CustomContextMenu, contextMenu);
    LINK(engine::Label, player1TournamentWins);
    LINK(engine::Label, player2TournamentWins);
    LINK(QQuickItem, tournamentSettingsPanel);
    LINK(Kestrom::Dropdown, matchesFormatDropdown);
    LINK(Kestrom::Toggle, useTimebankToggle);
    LINK(QQuickItem, player1WinnerPanel);
    LINK(QQuickItem, player2WinnerPanel);

public:
    void InitialiseNewLobby(std::shared_ptr<PrivateLobby> parPrivateLobby);
    void UpdateLayout();
    // Can run without a redraw. In a tournament it depends on the dropdown's value and not on the
    // lobby's matchesFormat.
    void UpdateReadyState();
    void DisplayAccountContextMenu(Account* parAccount, QPointF parCanvasPoint);
    // Null before the first InitialiseNewLobby, and replaced by each later one, so the pointer
    // should not be kept.
    Account* GetDefaultAccount() const { return emptyModelAccount.get(); }
    LobbyAccountState GetAccountLobbyState(const Account* parAccount) const;
    void SetSelectedMatchesFormat(int parFormat);
    void OnMatchesFormatValueChanged(int parNewValue);
    void OnUseTimebankValueChanged(bool parNewValue);
    void OnLobbyReadyButton();
    void OnHomeScreen();
    void LeaveLobby();
    const QList<LobbyAccountListItem*>& GetAccountListItems() const { return accountListItems; }

protected:
    void OnCreate() override;
    void OnEnable() override;
    // The callbacks capture this screen, so they have to end with it.
    void OnDestroy() override { CleanOldLobbyAccountsOnSetCallbacks(); }

private:
    LobbyAccountListItem* AddNewLobbyAccountListItem();
    // The last parameter is 1 or 2, one more than the index of the seat's row.
    void UpdatePlayerLayout(Account* parAccount, AccountLayout* parLayout, LobbyRole parRole, int parPlayerId);
    void UpdateAccountLayout(Account* parAccount, LobbyAccountListItem* parItem, LobbyRole parRole);
    void CleanOldLobbyAccountsOnSetCallbacks();

    // Rows 0 and 1 are the seats, even when empty; spectator n, counted from 0, has row 2 + n.
    QList<LobbyAccountListItem*> accountListItems;
    // Stands in for a missing player, so that emblems and rows have an account to draw.
    std::unique_ptr<Account> emptyModelAccount;
    // Null while the lobby has no spectators.
    QPointer<QQuickItem> lobbyAccountsSeparator;
    QPointer<AccountLayout> player1Layout;
    QPointer<AccountLayout> player2Layout;
    // Null before a lobby is shown and again after LeaveLobby, so methods test it first.
    std::shared_ptr<PrivateLobby> privateLobby;
    /// The context of the subscriptions to the members' records, renewed by each redraw.
    std::unique_ptr<QObject> accountListener;
};

} // namespace Kestrom
