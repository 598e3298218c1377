/*
 * Declares the row that FriendListLayout instantiates for an account and keeps in a hash keyed by
 * that account. The list writes some of the public state here directly and then calls OnSet so
 * that the row can catch up. Sorting reads the same state together with the Is... predicates. Menu
 * choices travel to the list as pairs of an entry and its action.
 */
#pragma once

#include "data/Enums.h"
#include "ui/Callbacks.h"
#include "ui/kit/Clickable.h"

#include <QColor>

Q_MOC_INCLUDE("engine/text/Label.h")

namespace engine {
class Label;
}

namespace Kestrom {

class Account;

/// One entry of the friend list: a friend, a request in either direction or a suggestion, with its presence
/// line and its menu.
class FriendItemLayout : public engine::Node {
    Q_OBJECT
    QML_ELEMENT

    LINK(QQuickItem, friendLevelPanel);
    LINK(Kestrom::Clickable, friendItemButton);
    LINK(engine::Label, friendNameText);
    LINK(engine::Label, friendStatusText);
    LINK(engine::Label, friendLevelText);
    LINK(QQuickItem, avatarImage);
    SHOWN(QString, avatarSprite);
    LINK(QQuickItem, notificationImage);
    FIELD(QColor, availableColor);
    FIELD(QColor, unavailableColor);
    FIELD(QColor, offlineColor);
    SHOWN(QColor, statusColor);

public:
    /// The value names are also the keys of the menu texts.
    enum class ContextMenuEntry {
        FRIENDLIST_FRIEND_REQUEST,
        FRIENDLIST_RECENTLY_PLAYED_SUGGESTION,
        FRIENDLIST_STEAM_FRIEND_SUGGESTION,
        FRIENDLIST_GAME_INVITE,
        FRIENDLIST_REMOVE,
        FRIENDLIST_SEND_MESSAGE,
        FRIENDLIST_SPECTATE_GAME,
        FRIENDLIST_INVITE_TO_LOBBY,
        FRIENDLIST_INVITE_TO_TOURNAMENT,
        FRIENDLIST_SUGGEST_TO_LOBBY
    };
    Q_ENUM(ContextMenuEntry)

    struct ContextMenuElement {
        ContextMenuEntry contextMenuEntry;
        Callback contextMenuAction;
    };

    // Called once per row, right after it is instantiated and before its first SetAccount.
    void Initialise();
    void SetAccount(Account* parAccount, qint64 parFriendshipCreationDate, FriendshipStatus parStatus);
    void RemoveAccount();
    // The list calls this after changing the row's state, and the account's own onSet signal leads
    // here too.
    void OnSet();
    void UpdateFriendStatus();
    void OpenContextMenu();
    /// The menu's entries, in their order.
    QList<ContextMenuElement> GetContextMenuElements();

    void OnAcceptFriendRequest();
    void OnAcceptGameInvite();
    void OnNotificationPromptRefuse();
    void OnSendMessage(Account* parAccount);
    void OnSpectateGame(Account* parAccount);
    void OnRemoveFriend(Account* parAccount);
    void OnSuggestFriendToLobby(Account* parAccount);
    void OpenNotificationPrompt(const QString& parPromptMessage, Callback parOnAcceptPromptAction);
    void DisplayPromptCanceledNotification();

    bool IsAskingSomething() const;
    bool IsAskingForFriendship() const { return friendshipStatus == FriendshipStatus::REQUEST_RECIPIENT; }
    bool IsSuggestedFriendship() const;
    // An invitation counts only between friends: the same prompt id under another status yields
    // false.
    bool IsAskingForGame() const { return friendshipStatus == FriendshipStatus::FRIEND && gameRequestPrompId != -1; }

    // -1 means no invitation, so with status FRIEND an id of 0 still makes IsAskingForGame true.
    // ReceiveInvite writes the id and CancelInvite puts -1 back.
    int gameRequestPrompId = -1;
    // Raised by RemoveFriend after the row's last OnSet, just before the row is destroyed.
    bool isFriendRemoved = false;
    FriendshipStatus friendshipStatus = FriendshipStatus::REFUSED;
    qint64 friendshipCreationDate = 0;
    // Turns null by itself once the Account is destroyed; the sort skips such rows.
    QPointer<Account> account;
    qint64 avatarId = -1;

protected:
    void OnCreate() override;

private:
    void AddLobbyEntries(QList<ContextMenuElement>& parEntries);
};

} // namespace Kestrom
