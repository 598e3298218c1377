/*
 * Shows one account in the friend list and builds the menu of what can be done with it. SetAccount
 * only stores the account and the friendship status; OnSet then draws them and raises
 * notifications. Clicks lead through GetContextMenuElements, whose entries depend on the
 * friendship, both players' presence and the current lobby. Choosing an entry opens a prompt,
 * opens the chat, calls the friend list or sends a command to the server. Commands take their
 * parameters first, through AppendParameter, and then go out with SendCommand.
 */
#include "modes/friends/FriendItemLayout.h"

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
#include "modes/chat/ChatLayout.h"
#include "modes/friends/FriendListLayout.h"
#include "modes/lobby/PrivateLobby.h"
#include "ui/GuiManager.h"
#include "ui/dialogs/DialogManager.h"

namespace Kestrom {
namespace {

using enum FriendItemLayout::ContextMenuEntry;

WorldNetworkManager& World() {
    return *ApplicationManager::worldNetworkManager;
}

Account& You() {
    return engine::Require(DataManager::Get().GetYouAccount(), "account");
}

// A null account or a room that does not exist counts as "not in the room", so callers need no
// checks of their own.
bool IsInRoom(const char* parRoom, const Account* parAccount) {
    const auto* locRoom = DataManager::Get().GetRoom<RecordRoom>(parRoom);
    return parAccount && locRoom && locRoom->Contains(parAccount->id);
}

} // namespace

// Both mouse buttons open the same menu.
void FriendItemLayout::OnCreate() {
    engine::Subscribe(friendItemButton, &Clickable::onClick, this, &FriendItemLayout::OpenContextMenu);
    engine::Subscribe(friendItemButton, &Clickable::onRightClick, this, &FriendItemLayout::OpenContextMenu);
}

// OnSet compares against this hidden state to tell whether a request is new, so the badge has to
// start switched off.
void FriendItemLayout::Initialise() {
    engine::SetActive(notificationImage, false);
}

void FriendItemLayout::SetAccount(Account* parAccount, qint64 parFriendshipCreationDate, FriendshipStatus parStatus) {
    account = parAccount;
    friendshipCreationDate = parFriendshipCreationDate;
    friendshipStatus = parStatus;
}

// Without an account OnSet draws nothing, the menu comes out empty and accepting a friendship
// sends nothing. What is already drawn stays until the next OnSet.
void FriendItemLayout::RemoveAccount() {
    account = nullptr;
}

bool FriendItemLayout::IsSuggestedFriendship() const {
    return friendshipStatus == FriendshipStatus::RECENTLY_PLAYED || friendshipStatus == FriendshipStatus::SUGGESTED;
}

bool FriendItemLayout::IsAskingSomething() const {
    // This depends on the order of the FriendshipStatus enumerators: whatever is declared before
    // FRIEND counts as a question to the player. Moving or inserting an enumerator changes which
    // rows show the badge.
    return friendshipStatus < FriendshipStatus::FRIEND || IsAskingForGame();
}

void FriendItemLayout::OnSet() {
    if (!account)
        return;
    // The label takes markup, so the name is escaped to keep its characters from being read as
    // tags.
    friendNameText->SetText(engine::markup::Escape(account->userName));
    friendLevelText->SetText(QString::number(account->level));
    // Hidden for now; UpdateFriendStatus shows it again for confirmed friends only.
    engine::SetActive(friendLevelPanel, false);
    engine::SetActive(avatarImage, true);
    // The sprite is looked up again only when there is none or the friend has picked another
    // avatar. A negative id means no picked avatar and gives an empty sprite.
    if (avatarSprite->isEmpty() || account->pickedAvatarId != avatarId) {
        avatarId = account->pickedAvatarId;
        avatarSprite =
            account->pickedAvatarId < 0 ? QString() : CosmeticItemManager::Get().GetMiniAvatar(account->pickedAvatarId);
    }
    // Must be read before the next line overwrites it. The top bar is alerted only when the badge
    // goes from hidden to shown, not on each refresh, and a recently played suggestion lights the
    // badge without alerting the bar.
    const bool locWasShown = engine::IsActiveSelf(notificationImage);
    engine::SetActive(notificationImage, IsAskingSomething());
    if (!locWasShown && IsAskingSomething() && friendshipStatus != FriendshipStatus::RECENTLY_PLAYED) {
        TopBarLayout& locBar = TopBarLayout::Get();
        locBar.HideFriendsNotification();
        locBar.ShowFriendsNotification();
    }
    UpdateFriendStatus();
    if (IsAskingForGame())
        GuiManager::Get().notificationsLayout->DisplayMessage(
            Localise("INVITED_TO_LOBBY", engine::markup::Escape(account->userName)));
    FriendListLayout::Get().OnFriendStatusChange(account);
}

// The confirmed-friend branch reads the account without a check, so it must be set by then; OnSet
// makes sure of that before calling.
void FriendItemLayout::UpdateFriendStatus() {
    // Anyone not yet a friend gets the friendship status as text in place of a presence.
    // SUGGESTED, for instance, looks up FRIENDLIST_SUGGESTED.
    if (friendshipStatus != FriendshipStatus::FRIEND) {
        friendStatusText->SetText(Localise("FRIENDLIST_" + engine::EnumName(friendshipStatus)));
        statusColor = offlineColor;
        engine::SetActive(friendLevelPanel, false);
        return;
    }
    const ConnectionStatus locPresence = account->connectionStatus;
    // Spectating alone is not enough: the friend must also be listed in the local game's
    // spectators room. Otherwise the ordinary spectating label is used.
    const bool locIsSpectatingYou =
        locPresence == ConnectionStatus::SPECTATING && IsInRoom(DataManager::DATAROOM_NAME_ID_GAME_SPECTATORS, account);
    // A friend waiting in a queue is labelled as offline. The menu follows the same rule and
    // offers no message to someone in a queue.
    const ConnectionStatus locShown =
        locPresence == ConnectionStatus::IN_QUEUE ? ConnectionStatus::OFFLINE : locPresence;
    friendStatusText->SetText(Localise(locIsSpectatingYou ? QStringLiteral("FRIENDLIST_SPECTATING_YOU")
                                                          : "FRIENDLIST_" + engine::EnumName(locShown)));
    statusColor = locPresence == ConnectionStatus::OFFLINE  ? offlineColor
                  : locPresence == ConnectionStatus::ONLINE ? availableColor
                                                            : unavailableColor;
    engine::SetActive(friendLevelPanel, true);
}

QList<FriendItemLayout::ContextMenuElement> FriendItemLayout::GetContextMenuElements() {
    QList<ContextMenuElement> locEntries;
    if (!account)
        return locEntries;
    // Entries that capture this pointer act on the friend the menu was built for, even if the row
    // has been given another account since. The accept actions read the row's `account` when they
    // run.
    Account* locFriend = account;
    // The three cases differ in entry and prompt text, but all accept through
    // OnAcceptFriendRequest. A request sent by the player matches none of them and gets only the
    // removal entry further down.
    switch (friendshipStatus) {
    case FriendshipStatus::REQUEST_RECIPIENT:
        locEntries.append(
            {FRIENDLIST_FRIEND_REQUEST,
             {this, [this] {
                  OpenNotificationPrompt("FRIENDLIST_ACCEPT_REQUEST", {this, [this] { OnAcceptFriendRequest(); }});
              }}});
        break;
    case FriendshipStatus::RECENTLY_PLAYED:
        locEntries.append(
            {FRIENDLIST_RECENTLY_PLAYED_SUGGESTION,
             {this, [this] {
                  OpenNotificationPrompt("FRIENDLIST_ACCEPT_SUGGESTION", {this, [this] { OnAcceptFriendRequest(); }});
              }}});
        break;
    case FriendshipStatus::SUGGESTED:
        locEntries.append({FRIENDLIST_STEAM_FRIEND_SUGGESTION, {this, [this] {
                                                                    OpenNotificationPrompt(
                                                                        "FRIENDLIST_ACCEPT_STEAM_SUGGESTION",
                                                                        {this, [this] { OnAcceptFriendRequest(); }});
                                                                }}});
        break;
    default:
        break;
    }
    if (friendshipStatus == FriendshipStatus::FRIEND) {
        const ConnectionStatus locPresence = locFriend->connectionStatus;
        // The invitation is added first, so it heads the menu when there is one.
        if (IsAskingForGame())
            locEntries.append(
                {FRIENDLIST_GAME_INVITE,
                 {this, [this] {
                      OpenNotificationPrompt("FRIENDLIST_ACCEPT_GAME_INVITE", {this, [this] { OnAcceptGameInvite(); }});
                  }}});
        AddLobbyEntries(locEntries);
        // Watching needs the friend in a game and the player simply online; from a lobby, for
        // example, the entry is absent.
        if (locPresence == ConnectionStatus::INGAME && You().connectionStatus == ConnectionStatus::ONLINE)
            locEntries.append({FRIENDLIST_SPECTATE_GAME, {this, [this, locFriend] { OnSpectateGame(locFriend); }}});
        if (locPresence != ConnectionStatus::OFFLINE && locPresence != ConnectionStatus::IN_QUEUE)
            locEntries.append({FRIENDLIST_SEND_MESSAGE, {this, [this, locFriend] { OnSendMessage(locFriend); }}});
    }
    // Removal also covers a request the player sent that is still unanswered. Both cases end in
    // the same deleteFriend command.
    if (friendshipStatus == FriendshipStatus::FRIEND || friendshipStatus == FriendshipStatus::REQUEST_INITIATOR)
        locEntries.append({FRIENDLIST_REMOVE, {this, [this, locFriend] { OnRemoveFriend(locFriend); }}});
    return locEntries;
}

// Expects an account to be set, which GetContextMenuElements has checked. Adds nothing unless the
// friend is online and outside the player's lobby, and the player is online or in a lobby.
void FriendItemLayout::AddLobbyEntries(QList<ContextMenuElement>& parEntries) {
    Account* locFriend = account;
    const Account& locYou = You();
    const ConnectionStatus locMine = locYou.connectionStatus;
    if (locFriend->connectionStatus != ConnectionStatus::ONLINE ||
        IsInRoom(DataManager::DATAROOM_NAME_ID_LOBBY, locFriend) ||
        (locMine != ConnectionStatus::IN_LOBBY && locMine != ConnectionStatus::ONLINE))
        return;
    // An id of 0 on either side rules out the tournament invitation.
    const bool locBothInTournament = locYou.tournamentId != 0 && locFriend->tournamentId != 0;
    const auto locInvite = [this, locFriend](bool parIsTournament) {
        return Callback{this, [this, locFriend, parIsTournament] {
                            if (locFriend)
                                FriendListLayout::Get().InvitePlayerToLobby(locFriend, parIsTournament);
                        }};
    };
    // Without a lobby the player can invite to a new one, and to a tournament as well if both have
    // an id. In a lobby that is not ready, the moderator invites to the kind of lobby it is, while
    // other members may only suggest the friend. Once the lobby is ready, no entry is added.
    const PrivateLobby* locLobby = GameStateManager::Get().privateLobby.get();
    if (!locLobby) {
        parEntries.append({FRIENDLIST_INVITE_TO_LOBBY, locInvite(false)});
        if (locBothInTournament)
            parEntries.append({FRIENDLIST_INVITE_TO_TOURNAMENT, locInvite(true)});
    } else if (locLobby->IsModerator() && !locLobby->isReady) {
        if (!locLobby->isTournament)
            parEntries.append({FRIENDLIST_INVITE_TO_LOBBY, locInvite(false)});
        else if (!locLobby->AreTournamentMatchesCompleted() && locBothInTournament)
            parEntries.append({FRIENDLIST_INVITE_TO_TOURNAMENT, locInvite(true)});
    } else if (locMine == ConnectionStatus::IN_LOBBY && !locLobby->IsModerator() && !locLobby->isReady &&
               (!locLobby->isTournament || locFriend->tournamentId != 0)) {
        // In a tournament lobby, a friend whose tournamentId is 0 cannot be suggested; an ordinary
        // lobby has no such condition.
        parEntries.append(
            {FRIENDLIST_SUGGEST_TO_LOBBY, {this, [this, locFriend] { OnSuggestFriendToLobby(locFriend); }}});
    }
}

// The menu opens slightly right of the row's centre, with the point converted to canvas
// coordinates because the menu is not placed relative to the row. A row of 400 by 80 gives the
// local point (220, 40).
void FriendItemLayout::OpenContextMenu() {
    FriendListLayout::Get().DisplayFriendContextMenu(
        GetContextMenuElements(),
        engine::Stage::Get().Canvas()->mapFromItem(this, QPointF(width() * 0.55, height() * 0.5)), account);
}

// The caller supplies only the accept action. Refusing goes to one shared handler, which works out
// what was refused from the row's state at that moment.
void FriendItemLayout::OpenNotificationPrompt(const QString& parPromptMessage, Callback parOnAcceptPromptAction) {
    GuiManager::Get().GetDialogManager()->ShowAcceptRefusePrompt(parPromptMessage, std::move(parOnAcceptPromptAction),
                                                                 {this, [this] { OnNotificationPromptRefuse(); }});
}

void FriendItemLayout::OnAcceptFriendRequest() {
    // The prompt may be answered after RemoveAccount has emptied the row, so the account is
    // checked again here.
    if (!account)
        return;
    // The same command serves for accepting a request and for taking up a suggestion; the server
    // gets the name, not the id.
    World().AppendParameter("userName", account->userName);
    World().SendCommand("requestFriendship");
}

void FriendItemLayout::OnAcceptGameInvite() {
    World().AppendParameter("promptId", gameRequestPrompId);
    World().SendCommand("acceptPrompt");
    // Reset only after sending, as the command needs the real id.
    gameRequestPrompId = -1;
}

void FriendItemLayout::OnNotificationPromptRefuse() {
    // A pending game invitation takes precedence over a friendship question, so one refusal
    // answers one thing. If the friend was removed, or nothing is being asked any more, no command
    // goes out and the player is told that the request was cancelled.
    if (!isFriendRemoved && IsAskingForGame()) {
        World().AppendParameter("promptId", gameRequestPrompId);
        World().SendCommand("refusePrompt");
    } else if (!isFriendRemoved && account && (IsAskingForFriendship() || IsSuggestedFriendship())) {
        World().AppendParameter("userName", account->userName);
        World().SendCommand("declineFriendInvite");
    } else {
        DisplayPromptCanceledNotification();
    }
}

void FriendItemLayout::DisplayPromptCanceledNotification() {
    GuiManager::Get().notificationsLayout->DisplayMessage(Localise("REQUEST_CANCELED_BY_HOST"));
}

void FriendItemLayout::OnSendMessage(Account* parAccount) {
    ChatLayout::Get().OpenChatWindow(parAccount);
    FriendListLayout::Get().OnFriendButton();
}

void FriendItemLayout::OnSpectateGame(Account* parAccount) {
    World().AppendParameter("friendId", parAccount->id);
    World().SendCommand("spectateFriendGame");
}

void FriendItemLayout::OnRemoveFriend(Account* parAccount) {
    // The name is copied now because the confirmation comes later, and the callback then has no
    // need of the account object. It is sent unescaped, since it identifies the account to the
    // server and is not shown as markup. Cancelling does nothing.
    const QString locName = parAccount->userName;
    GuiManager::Get().GetDialogManager()->ShowOkCancelPrompt("DELETE_FRIEND_CONFIRMATION",
                                                             {this,
                                                              [locName] {
                                                                  World().AppendParameter("userName", locName);
                                                                  World().SendCommand("deleteFriend");
                                                              }},
                                                             {});
}

void FriendItemLayout::OnSuggestFriendToLobby(Account* parAccount) {
    // Only the friend's id is sent; unlike an invitation, a suggestion does not go through
    // FriendListLayout.
    World().AppendParameter("suggestedId", parAccount->id);
    World().SendCommand("lobbySuggestAccount");
}

} // namespace Kestrom
