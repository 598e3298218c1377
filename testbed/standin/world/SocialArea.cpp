/*
 * Runs friendships, private chat, spectating and the lobbies of private and tournament games. The
 * constructor binds client commands to handlers, which find the sender's lobby with LobbyOf,
 * change it and mostly end with SendState, so that the members see the same picture. A lobby game
 * starts in two steps: the moderator's lobbyReady opens the question, and PlayerReady calls
 * StartLobbyGame when both seated players have agreed. Tick then follows the match and calls
 * EndLobbyGame, which counts the win and makes the lobby usable again. Presence changes go through
 * SetPresence, which looks the lobby up itself, so seats have to be updated before it is called.
 */
#include "standin/world/SocialArea.h"

#include "standin/game/GameArea.h"
#include "standin/matchmaking/MatchmakingArea.h"
#include "standin/world/FriendsArea.h"
#include "standin/world/Records.h"
#include "standin/world/SoloArea.h"

#include <QJsonArray>

namespace standin {
namespace {

// Key in an account's extra data for the ids of those who asked for its friendship and have no
// answer yet. Only the asked account holds the entry; the asker's side stores nothing.
constexpr auto REQUESTS = "friendRequestsFrom";
constexpr qint64 TOURNAMENT_EVENT_ID = 7001;

// A missing value reads as an empty array and so gives an empty list, which spares the callers a
// check for accounts that were never asked.
QList<qint64> Ids(const QJsonValue& parValue) {
    QList<qint64> locIds;
    for (const QJsonValue& locId : parValue.toArray())
        locIds.append(qint64(locId.toDouble()));
    return locIds;
}

// JSON numbers are doubles, so ids survive the round trip through Ids exactly up to 2^53.
QJsonArray ToJson(const QList<qint64>& parIds) {
    QJsonArray locArray;
    for (const qint64 locId : parIds)
        locArray.append(double(locId));
    return locArray;
}

// Ids 7 and 9 become "[7, 9]", and an empty list becomes "[]".
QString IdList(const QList<qint64>& parIds) {
    QStringList locIds;
    for (const qint64 locId : parIds)
        locIds.append(QString::number(locId));
    return "[" + locIds.join(", ") + "]";
}

} // namespace

// Seats come first, then spectators, and an empty seat (0) is left out: with player1 0, player2 7
// and spectator 9 the result is 7, 9. Leave relies on this order when it picks a new moderator.
// Invited and suggested accounts are not members.
QList<qint64> SocialArea::Lobby::Members() const {
    QList<qint64> locMembers;
    for (const qint64 locSeat : {player1, player2})
        if (locSeat > 0)
            locMembers.append(locSeat);
    return locMembers + spectators;
}

SocialArea::SocialArea(StandIn& parServer) : Area(parServer) {
    server.On("requestFriendship", [this](Connection&, Account& parAccount, const Command& parCommand) {
        RequestFriendship(parAccount, parCommand);
    });
    server.On("declineFriendInvite", [this](Connection&, Account& parAccount, const Command& parCommand) {
        Unfriend(parAccount, parCommand.Text("userName"), true);
    });
    server.On("deleteFriend", [this](Connection&, Account& parAccount, const Command& parCommand) {
        Unfriend(parAccount, parCommand.Text("userName"), false);
    });
    server.On("privateChat", [this](Connection&, Account& parAccount, const Command& parCommand) {
        PrivateChat(parAccount, parCommand);
    });
    for (const char* locName : {"refuseFriendRequests", "refuseFriendSpectate"})
        server.On(locName, [this, locName](Connection&, Account& parAccount, const Command& parCommand) {
            // The client sends "1" or something else, while the account field holds the words
            // "true" and "false" that RequestFriendship and Spectate compare with.
            server.SetField(parAccount, locName, parCommand.Text("refuse") == "1" ? "true" : "false");
        });
    server.On("setRecruiter", [this](Connection&, Account& parAccount, const Command& parCommand) {
        // A recruiter is named once, and must be someone else who plays.
        const Account* locRecruiter = server.accounts.FindByName(parCommand.Text("recruiterName"));
        if (parAccount.fields.value("canSetRecruiter") != "true" || !locRecruiter || locRecruiter->id == parAccount.id)
            return;
        parAccount.extra["recruiterId"] = double(locRecruiter->id);
        server.SetField(parAccount, "canSetRecruiter", "false");
        server.SendTo(parAccount.id, "$recruiterSet");
    });
    server.On("spectateFriendGame", [this](Connection&, Account& parAccount, const Command& parCommand) {
        Spectate(parAccount, parCommand.Number("friendId"));
    });

    server.On("createLobby", [this](Connection&, Account& parAccount, const Command& parCommand) {
        CreateLobby(parAccount, parCommand);
    });
    server.On("gameInvite", [this](Connection&, Account& parAccount, const Command& parCommand) {
        if (Lobby* locLobby = LobbyOf(parAccount.id); locLobby && locLobby->moderator == parAccount.id)
            Invite(*locLobby, parAccount, parCommand.Number("accountId"));
    });
    server.On("acceptPrompt", [this](Connection&, Account& parAccount, const Command& parCommand) {
        AnswerPrompt(parAccount, int(parCommand.Number("promptId")), true);
    });
    server.On("refusePrompt", [this](Connection&, Account& parAccount, const Command& parCommand) {
        AnswerPrompt(parAccount, int(parCommand.Number("promptId")), false);
    });
    // Any member may suggest an account, but nothing is sent to that account yet. The id waits in
    // the list until the moderator accepts it, which turns it into an invitation, or refuses it.
    server.On("lobbySuggestAccount", [this](Connection&, Account& parAccount, const Command& parCommand) {
        Lobby* locLobby = LobbyOf(parAccount.id);
        const qint64 locId = parCommand.Number("suggestedId");
        if (locLobby && !locLobby->Members().contains(locId) && !locLobby->suggested.contains(locId)) {
            locLobby->suggested.append(locId);
            SendState(*locLobby);
        }
    });
    // Gives the sender's lobby only if the sender moderates it, so the handlers below silently
    // ignore other members. They capture this lambda by value, because it is a local of the
    // constructor and they are called long after it has returned.
    const auto locModerated = [this](Account& parAccount) -> Lobby* {
        Lobby* locLobby = LobbyOf(parAccount.id);
        return locLobby && locLobby->moderator == parAccount.id ? locLobby : nullptr;
    };
    server.On("lobbyAcceptAccount", [=, this](Connection&, Account& parAccount, const Command& parCommand) {
        // The number of removed ids doubles as the test that the account really was suggested;
        // with zero removed, nobody is invited.
        if (Lobby* locLobby = locModerated(parAccount);
            locLobby && locLobby->suggested.removeAll(parCommand.Number("suggestedId")))
            Invite(*locLobby, parAccount, parCommand.Number("suggestedId"));
    });
    server.On("lobbyRefuseAccount", [=, this](Connection&, Account& parAccount, const Command& parCommand) {
        if (Lobby* locLobby = locModerated(parAccount);
            locLobby && locLobby->suggested.removeAll(parCommand.Number("suggestedId")))
            SendState(*locLobby);
    });
    server.On("lobbyChangeRole", [=, this](Connection&, Account& parAccount, const Command& parCommand) {
        // Seats are frozen once the moderator has called for readiness, because the answers in
        // readyPlayers belong to the accounts seated at that moment.
        if (Lobby* locLobby = locModerated(parAccount); locLobby && !locLobby->isReady)
            ChangeRole(*locLobby, parCommand.Number("accountId"), parCommand.Text("role"));
    });
    server.On("kickFromLobby", [=, this](Connection&, Account& parAccount, const Command& parCommand) {
        Account* locKicked = server.accounts.Find(parCommand.Number("kickedAccountId"));
        // The moderator check comes first and guarantees a lobby, so the comparison of the two
        // pointers cannot succeed merely because both accounts are in none. Moderators cannot kick
        // themselves; they use leaveLobby.
        if (locModerated(parAccount) && locKicked && locKicked->id != parAccount.id &&
            LobbyOf(locKicked->id) == LobbyOf(parAccount.id))
            Leave(*locKicked, true);
    });
    server.On("lobbySetMatchesFormat", [=, this](Connection&, Account& parAccount, const Command& parCommand) {
        if (Lobby* locLobby = locModerated(parAccount)) {
            // The format is the greatest number of games in a series. With 0 there is no limit,
            // and EndLobbyGame never declares a series winner.
            if (const int locFormat = int(parCommand.Number("format")); QList{0, 1, 3, 5}.contains(locFormat))
                locLobby->matchesFormat = locFormat;
            // Even an unchanged format is answered: the moderator's control waits for it.
            SendState(*locLobby);
        }
    });
    server.On("lobbySetUseTimebank", [=, this](Connection&, Account& parAccount, const Command& parCommand) {
        if (Lobby* locLobby = locModerated(parAccount)) {
            locLobby->useTimebank = parCommand.Text("useTimebank") == "1";
            SendState(*locLobby);
        }
    });
    server.On("lobbyReady", [=, this](Connection&, Account& parAccount, const Command&) {
        Lobby* locLobby = locModerated(parAccount);
        // Both seats must be filled, since the game can start only after two answers from seated
        // players.
        if (!locLobby || locLobby->isReady || locLobby->player1 <= 0 || locLobby->player2 <= 0)
            return;
        locLobby->isReady = true;
        locLobby->readyPlayers.clear();
        SendToMembers(*locLobby, "$lobbyReady");
    });
    server.On("lobbyPlayerReady",
              [this](Connection&, Account& parAccount, const Command&) { PlayerReady(parAccount, true); });
    server.On("lobbyPlayerNotReady",
              [this](Connection&, Account& parAccount, const Command&) { PlayerReady(parAccount, false); });
    server.On("lobbyNotReady", [this](Connection&, Account& parAccount, const Command&) {
        Lobby* locLobby = LobbyOf(parAccount.id);
        // Any member may call the readiness off, until the game itself has started.
        if (!locLobby || !locLobby->isReady || locLobby->isPlaying)
            return;
        locLobby->isReady = false;
        locLobby->readyPlayers.clear();
        SendToMembers(*locLobby, Line("$lobbyNotReady", Named("accountId", parAccount.id)));
        SendState(*locLobby);
    });
    server.On("leaveLobby", [this](Connection&, Account& parAccount, const Command&) { Leave(parAccount, false); });
}

void SocialArea::OnSignIn(Connection& parClient, Account& parAccount) {
    // Requests stay stored until they are answered, so they are shown again at each sign-in,
    // including those that came while the account was offline. Askers whose account no longer
    // exists are passed over.
    for (const qint64 locId : Ids(parAccount.extra.value(REQUESTS)))
        if (const Account* locAsker = server.accounts.Find(locId)) {
            QMap<QString, QString> locFields = PublicFields(*locAsker);
            locFields["connectionStatus"] = server.world.Find(locId) ? "ONLINE" : "OFFLINE";
            parClient.Send(RecordLine("ACCOUNT", locId, "friends", locFields));
            parClient.Send(
                RecordLine("FRIEND_STATUS", locId, "friendStatus", {{"friendshipStatus", "REQUEST_RECIPIENT"}}));
        }
    // The one tournament, open for sign-up all the time.
    parClient.Send(
        RecordLine("COMMUNITY_EVENT", TOURNAMENT_EVENT_ID, "communityEvents",
                   {{"communityEventType", "TOURNAMENT"}, {"startTime", "0"}, {"endTime", "4102444800000"}}));
    // A new session starts outside any lobby and any game.
    parAccount.fields["connectionStatus"] = "ONLINE";
}

// Signing out counts as leaving by choice, so a seated player who does it in the middle of a
// tournament series can lose the series; see Leave.
void SocialArea::OnSignOut(Account& parAccount) {
    if (LobbyOf(parAccount.id))
        Leave(parAccount, false);
}

// Friendship is written to both accounts together, so looking at one side is enough. Code that
// changes one list has to change the other as well.
bool SocialArea::AreFriends(const Account& parOne, qint64 parOther) const {
    return parOne.friends.contains(parOther);
}

// The status is as seen by parTo, so the two sides of one request get different values. The
// account record goes out before the status record with the same id.
void SocialArea::SendFriendship(Account& parTo, const Account& parOther, const QString& parStatus) {
    server.SendTo(parTo.id,
                  RecordLine("ACCOUNT", parOther.id, "friends", server.Get<FriendsArea>().FriendFields(parOther)));
    server.SendTo(parTo.id, RecordLine("FRIEND_STATUS", parOther.id, "friendStatus",
                                       {{"friendshipStatus", parStatus}, {"creationDate", "0"}}));
}

void SocialArea::RequestFriendship(Account& parAccount, const Command& parCommand) {
    Account* locOther = server.accounts.FindByName(parCommand.Text("userName"));
    if (!locOther || locOther->id == parAccount.id || AreFriends(parAccount, locOther->id))
        return;
    QList<qint64> locMine = Ids(parAccount.extra.value(REQUESTS));
    // A non-zero count means that the other's request was waiting here. It is used up, and both
    // become friends without a further question.
    if (locMine.removeAll(locOther->id)) {
        // The other had asked first: this is the answer.
        parAccount.extra[REQUESTS] = ToJson(locMine);
        parAccount.friends.append(locOther->id);
        locOther->friends.append(parAccount.id);
        SendFriendship(parAccount, *locOther, "FRIEND");
        SendFriendship(*locOther, parAccount, "FRIEND");
        return;
    }
    // This comes after the check for a waiting request, so someone who refuses requests can still
    // be answered by an account they asked themselves. The sender is told nothing.
    if (locOther->fields.value("refuseFriendRequests") == "true")
        return;
    QList<qint64> locTheirs = Ids(locOther->extra.value(REQUESTS));
    // Asking again stores no second entry, but both clients are sent their records once more.
    if (!locTheirs.contains(parAccount.id))
        locOther->extra[REQUESTS] = ToJson(locTheirs << parAccount.id);
    SendFriendship(*locOther, parAccount, "REQUEST_RECIPIENT");
    SendFriendship(parAccount, *locOther, "REQUEST_INITIATOR");
}

// The two cases clear opposite requests. Declining removes the one that the other made to this
// account; deleting removes the one that this account made to the other, along with the friendship
// on both sides. Deleting therefore also withdraws a request that is still unanswered.
void SocialArea::Unfriend(Account& parAccount, const QString& parOtherName, bool parIsDecline) {
    Account* locOther = server.accounts.FindByName(parOtherName);
    if (!locOther)
        return;
    if (parIsDecline) {
        QList<qint64> locMine = Ids(parAccount.extra.value(REQUESTS));
        locMine.removeAll(locOther->id);
        parAccount.extra[REQUESTS] = ToJson(locMine);
    } else {
        QList<qint64> locTheirs = Ids(locOther->extra.value(REQUESTS));
        locTheirs.removeAll(parAccount.id);
        locOther->extra[REQUESTS] = ToJson(locTheirs);
        parAccount.friends.removeAll(locOther->id);
        locOther->friends.removeAll(parAccount.id);
    }
    // Both clients hold a status record under the other's id, so each gets its own line. An
    // offline account needs no special care here, as the stored lists are already changed.
    for (auto [locTo, locAbout] : {std::pair(&parAccount, locOther), std::pair(locOther, &parAccount)})
        server.SendTo(locTo->id, SetLine("FRIEND_STATUS", locAbout->id, "friendshipStatus", "REFUSED"));
}

// Messages are not kept for later: the recipient must be a friend and online at this moment.
// Friendship is checked first, so a sender who is no friend gets NOT_FRIENDS whether or not the
// recipient is online.
void SocialArea::PrivateChat(Account& parAccount, const Command& parCommand) {
    const qint64 locTo = parCommand.Number("accountId");
    if (!AreFriends(parAccount, locTo))
        return server.SendTo(parAccount.id,
                             Line("$privateChatError", Named("recipientId", locTo), Named("message", "NOT_FRIENDS")));
    if (!server.world.Find(locTo))
        return server.SendTo(parAccount.id, Line("$privateChatError", Named("recipientId", locTo),
                                                 Named("message", "RECIPIENT_IS_OFFLINE")));
    server.SendTo(locTo,
                  Line("$privateChat", Named("senderId", parAccount.id), Named("message", parCommand.Text("message"))));
}

void SocialArea::SetPresence(Account& parAccount, const QString& parStatus) {
    server.SetField(parAccount, "connectionStatus", parStatus);
    server.Get<FriendsArea>().Announce(parAccount, parStatus);
    // Lobby members who are not friends follow it too.
    if (const Lobby* locLobby = LobbyOf(parAccount.id))
        for (const qint64 locMember : locLobby->Members() + locLobby->pendings.keys() + locLobby->suggested)
            if (locMember != parAccount.id && !AreFriends(parAccount, locMember))
                server.SendTo(locMember, SetLine("ACCOUNT", parAccount.id, "connectionStatus", parStatus));
}

// Searches members only, so an invitation alone does not count as being in a lobby. The pointer
// leads into the lobbies list and must not be used after that lobby is erased, which Leave can do.
SocialArea::Lobby* SocialArea::LobbyOf(qint64 parAccountId) {
    for (Lobby& locLobby : lobbies)
        if (locLobby.Members().contains(parAccountId))
            return &locLobby;
    return nullptr;
}

void SocialArea::CreateLobby(Account& parAccount, const Command& parCommand) {
    if (LobbyOf(parAccount.id))
        return;
    Lobby& locLobby = lobbies.emplace_back();
    // The creator takes the first seat and moderates. This is set before SetPresence and
    // SendState, which both work from the members.
    locLobby.moderator = locLobby.player1 = parAccount.id;
    locLobby.isTournament = parCommand.Text("isTournament") == "1";
    SetPresence(parAccount, "IN_LOBBY");
    SendState(locLobby);
}

void SocialArea::Invite(Lobby& parLobby, const Account& parHost, qint64 parInvitedId) {
    // Passes over accounts that belong to a lobby already or hold an open invitation to this one.
    // An invitation from another lobby does not stand in the way.
    if (parLobby.Members().contains(parInvitedId) || parLobby.pendings.contains(parInvitedId) || LobbyOf(parInvitedId))
        return;
    // Stored by account id, with the prompt number as the value. Each invitation takes the next
    // number, and the client sends it back with the answer.
    parLobby.pendings.insert(parInvitedId, ++lastPromptId);
    server.SendTo(parInvitedId, Line("$prompt", Named("promptId", lastPromptId), Named("promptType", "GAME_INVITE"),
                                     Named("arg", parHost.Name())));
    SendState(parLobby);
}

void SocialArea::AnswerPrompt(Account& parAccount, int parPromptId, bool parIsAccepted) {
    // The offer to skip the lessons of a first match is answered with the same commands.
    if (parPromptId == Match::SKIP_PROMPT_ID)
        return server.Get<SoloArea>().AnswerSkipOffer(parAccount, parIsAccepted);
    for (Lobby& locLobby : lobbies) {
        // An account may be invited by several lobbies at once; the prompt number picks the one
        // that is being answered, and the other invitations stay open.
        if (locLobby.pendings.value(parAccount.id) != parPromptId)
            continue;
        locLobby.pendings.remove(parAccount.id);
        if (!parIsAccepted) {
            if (const Account* locHost = server.accounts.Find(locLobby.moderator))
                server.SendTo(locHost->id,
                              Line("$promptRefused", Named("promptId", parPromptId), Named("promptType", "GAME_INVITE"),
                                   Named("arg", parAccount.Name()), Named("message", "DECLINED")));
            return SendState(locLobby);
        }
        // The first to accept gets the second seat if it is free, and later ones watch. The
        // moderator can move them with lobbyChangeRole.
        if (locLobby.player2 <= 0)
            locLobby.player2 = parAccount.id;
        else
            locLobby.spectators.append(parAccount.id);
        server.SendTo(parAccount.id, "$lobbyAccountAccepted");
        // Called once the account is seated, so that SetPresence finds the lobby and reaches the
        // members who are not friends.
        SetPresence(parAccount, "IN_LOBBY");
        return SendState(locLobby);
    }
}

void SocialArea::ChangeRole(Lobby& parLobby, qint64 parAccountId, const QString& parRole) {
    if (!parLobby.Members().contains(parAccountId))
        return;
    // Points at the seat to fill, or is null for any other role, which makes the account a
    // spectator.
    const auto locSeat = [&]() -> qint64* {
        return parRole == "PLAYER_1" ? &parLobby.player1 : parRole == "PLAYER_2" ? &parLobby.player2 : nullptr;
    }();
    // The account is first taken out of wherever it was, so choosing the seat it already holds
    // finds that seat empty and does not list it as a displaced spectator. Seats are not swapped:
    // with 7 and 9 seated, moving 9 to PLAYER_1 sends 7 to the spectators and leaves the second
    // seat empty.
    if (parLobby.player1 == parAccountId)
        parLobby.player1 = 0;
    if (parLobby.player2 == parAccountId)
        parLobby.player2 = 0;
    parLobby.spectators.removeAll(parAccountId);
    if (locSeat) {
        // Whoever held the seat watches instead.
        if (*locSeat > 0)
            parLobby.spectators.append(*locSeat);
        *locSeat = parAccountId;
    } else {
        parLobby.spectators.append(parAccountId);
    }
    SendState(parLobby);
}

// Ends in one of three ways: a running tournament series is decided and its lobby dissolved, a
// lobby without members is erased, or the rest carry on, with a new moderator if needed. Being
// kicked changes only the flag sent to the leaver.
void SocialArea::Leave(Account& parAccount, bool parIsKicked) {
    Lobby* locLobby = LobbyOf(parAccount.id);
    if (!locLobby)
        return;
    const bool locWasSeated = locLobby->player1 == parAccount.id || locLobby->player2 == parAccount.id;
    // A series counts as running once a game has been won and no winner is declared. At 1 to 0 a
    // seated player's departure gives the series to the opponent; at 0 to 0, or when a spectator
    // goes, it is an ordinary departure.
    const bool locEndsSeries = locLobby->isTournament && locWasSeated &&
                               locLobby->player1Wins + locLobby->player2Wins > 0 && locLobby->winner == 0 &&
                               locLobby->player1 > 0 && locLobby->player2 > 0;
    if (locEndsSeries) {
        const qint64 locWinner = locLobby->player1 == parAccount.id ? locLobby->player2 : locLobby->player1;
        // Copied because the lobby is erased before the presences change. With the lobby gone,
        // SetPresence no longer finds it and does not send lobby updates for it.
        const QList<qint64> locOthers = locLobby->Members();
        SendToMembers(*locLobby,
                      Line("$playerLeftTournament", Named("leaverId", parAccount.id), Named("winnerId", locWinner)));
        for (auto locIt = lobbies.begin(); locIt != lobbies.end(); ++locIt)
            if (&*locIt == locLobby) {
                // From here on locLobby points to nothing; only the copied ids may be used.
                lobbies.erase(locIt);
                break;
            }
        for (const qint64 locMember : locOthers)
            if (Account* locAccount = server.accounts.Find(locMember))
                SetPresence(*locAccount, "ONLINE");
        return;
    }
    if (locLobby->player1 == parAccount.id)
        locLobby->player1 = 0;
    if (locLobby->player2 == parAccount.id)
        locLobby->player2 = 0;
    locLobby->spectators.removeAll(parAccount.id);
    locLobby->readyPlayers.removeAll(parAccount.id);
    // The leaver is no longer a member at this point, so SendState would not reach them. These two
    // lines tell their client that it is out.
    server.SendTo(parAccount.id, Line("$removeFromLobby", Named("kicked", parIsKicked ? 1 : 0)));
    server.SendTo(parAccount.id, Line("$clearRoom", Named("dr", "lobby")));
    SetPresence(parAccount, "ONLINE");
    const QList<qint64> locRest = locLobby->Members();
    // Open invitations and suggestions vanish with the lobby, so a late answer to one of its
    // prompts finds no lobby to join.
    if (locRest.isEmpty()) {
        for (auto locIt = lobbies.begin(); locIt != lobbies.end(); ++locIt)
            if (&*locIt == locLobby) {
                lobbies.erase(locIt);
                break;
            }
        return;
    }
    // The role passes to the first remaining member: the player in the first seat, else the one in
    // the second, else the longest-listed spectator.
    if (locLobby->moderator == parAccount.id)
        locLobby->moderator = locRest.first();
    // Readiness was asked of a group that has now changed, so it has to be asked again. During a
    // game the flags stay as they are and EndLobbyGame resets them.
    if (locLobby->isReady && !locLobby->isPlaying) {
        locLobby->isReady = false;
        SendToMembers(*locLobby, Line("$lobbyNotReady", Named("accountId", parAccount.id)));
    }
    SendState(*locLobby);
}

void SocialArea::PlayerReady(Account& parAccount, bool parIsReady) {
    Lobby* locLobby = LobbyOf(parAccount.id);
    if (!locLobby || !locLobby->isReady || locLobby->isPlaying ||
        (locLobby->player1 != parAccount.id && locLobby->player2 != parAccount.id))
        return;
    // Removed before it is added, so pressing ready twice counts once. The size of 2 tested below
    // therefore means two different players.
    locLobby->readyPlayers.removeAll(parAccount.id);
    if (parIsReady)
        locLobby->readyPlayers.append(parAccount.id);
    const QString locLine = Line(parIsReady ? "$playerReady" : "$playerNotReady", Named("accountId", parAccount.id));
    // Only the seated players follow each other's readiness; spectators are not told.
    for (const qint64 locSeat : {locLobby->player1, locLobby->player2})
        server.SendTo(locSeat, locLine);
    if (locLobby->readyPlayers.size() == 2)
        StartLobbyGame(*locLobby);
}

void SocialArea::StartLobbyGame(Lobby& parLobby) {
    Account* locOne = server.accounts.Find(parLobby.player1);
    Account* locOther = server.accounts.Find(parLobby.player2);
    if (!locOne || !locOther)
        return;
    // Uses the picked deck, else the account's first one, else a newly made green deck, so that an
    // account without decks can play too.
    const auto locDeck = [this](Account& parAccount) {
        if (const Deck* locDeck = parAccount.FindDeck(parAccount.Number("pickedDeckId")))
            return locDeck->cards;
        return parAccount.decks.isEmpty() ? server.cards.MakeDeck({"green"}) : parAccount.decks.first().cards;
    };
    parLobby.isPlaying = true;
    // The match may appear only some time after Found. Until Tick has seen it once, a missing
    // match means "not yet" and not "over".
    parLobby.hasMatchStarted = false;
    parLobby.readyPlayers.clear();
    // The order matters: the player in the first seat becomes contestant 0, and EndLobbyGame reads
    // the winner's index that way.
    MatchSetup locSetup{
        .contestants = {GameArea::Human(*locOne, locDeck(*locOne)), GameArea::Human(*locOther, locDeck(*locOther))},
        .gameMode = parLobby.isTournament ? "TOURNAMENT_LOBBY" : "PRIVATE"};
    server.Get<MatchmakingArea>().Found(std::move(locSetup), "NONE");
    for (Account* locPlayer : {locOne, locOther})
        SetPresence(*locPlayer, "INGAME");
    // Lobby spectators are taken along without asking, by way of the first player. If that player
    // refuses spectators, Spectate does nothing for them.
    for (const qint64 locSpectator : parLobby.spectators)
        if (Account* locAccount = server.accounts.Find(locSpectator))
            Spectate(*locAccount, parLobby.player1);
}

void SocialArea::Spectate(Account& parAccount, qint64 parFriendId) {
    const Account* locWatched = server.accounts.Find(parFriendId);
    if (!locWatched || locWatched->fields.value("refuseFriendSpectate") == "true")
        return;
    SetPresence(parAccount, "SPECTATING");
    server.Get<GameArea>().Watch(parAccount.id, parFriendId);
    // The players see who watches them.
    const Lobby* locLobby = LobbyOf(parFriendId);
    // In a lobby both seated players get the spectator's record, whichever of them is watched;
    // outside a lobby only the watched account does. EndLobbyGame takes these records back from
    // both seats.
    const QList<qint64> locPlayers = locLobby ? QList{locLobby->player1, locLobby->player2} : QList{parFriendId};
    QMap<QString, QString> locFields = PublicFields(parAccount);
    locFields["connectionStatus"] = "SPECTATING";
    for (const qint64 locPlayer : locPlayers)
        server.SendTo(locPlayer, RecordLine("ACCOUNT", parAccount.id, "gameSpectators", locFields));
}

void SocialArea::Tick(double) {
    for (Lobby& locLobby : lobbies) {
        if (!locLobby.isPlaying)
            continue;
        // The match is looked up through the first seat. While it has no winner it is running, and
        // seeing it so is remembered in hasMatchStarted.
        const Match* locMatch = server.Get<GameArea>().MatchOf(locLobby.player1);
        if (locMatch && locMatch->Winner() == Match::NO_WINNER) {
            locLobby.hasMatchStarted = true;
            continue;
        }
        // No match yet after Found means keep waiting. A match that was seen and is now gone, or
        // one that has a winner, falls through and ends the lobby game.
        if (!locLobby.hasMatchStarted && !locMatch)
            continue;
        EndLobbyGame(locLobby);
    }
}

void SocialArea::EndLobbyGame(Lobby& parLobby) {
    const Match* locMatch = server.Get<GameArea>().MatchOf(parLobby.player1);
    // A match that has disappeared yields no winner: the lobby is freed all the same, but no win
    // is counted.
    const int locWinner = locMatch ? locMatch->Winner() : Match::NO_WINNER;
    parLobby.isPlaying = false;
    parLobby.isReady = false;
    // Wins are counted only in tournament lobbies. Index 0 adds to the first seat's wins, any
    // other winner to the second's.
    if (parLobby.isTournament && locWinner != Match::NO_WINNER)
        ++(locWinner == 0 ? parLobby.player1Wins : parLobby.player2Wins);
    for (const qint64 locMember : parLobby.Members())
        if (Account* locAccount = server.accounts.Find(locMember))
            SetPresence(*locAccount, "IN_LOBBY");
    // Only the spectators were listed to the players.
    for (const qint64 locSpectator : parLobby.spectators)
        for (const qint64 locSeat : {parLobby.player1, parLobby.player2})
            server.SendTo(locSeat, Line("$remove", Named("id", locSpectator), Named("t", "ACCOUNT"),
                                        Named("dr", "gameSpectators"), Named("q", 1)));
    // Every lobby game is followed by this, so that the players' clients leave deck picking behind.
    SendToMembers(parLobby, Line("$lobbyNotReady", Named("accountId", 0)));
    SendState(parLobby);
    // More than half of the games, by integer division: format 1 needs 1 win, 3 needs 2 and 5
    // needs 3.
    const int locNeeded = parLobby.matchesFormat / 2 + 1;
    if (parLobby.isTournament && parLobby.matchesFormat > 0 &&
        (parLobby.player1Wins >= locNeeded || parLobby.player2Wins >= locNeeded)) {
        // Besides being announced, the stored winner keeps Leave from treating a later departure
        // as giving up the series.
        parLobby.winner = parLobby.player1Wins >= locNeeded ? parLobby.player1 : parLobby.player2;
        SendToMembers(parLobby, Line("$lobbyMatchesCompleted", Named("winnerId", parLobby.winner)));
    }
}

// Sends the whole lobby to each member and not just the change, so callers need not say what they
// altered. Invited and suggested accounts are described in it but do not receive it.
void SocialArea::SendState(const Lobby& parLobby) {
    const QList<qint64> locEveryone = parLobby.Members() + parLobby.pendings.keys() + parLobby.suggested;
    // Invited and suggested accounts are listed among the spectators too.
    const QList<qint64> locSpectators = parLobby.spectators + parLobby.pendings.keys() + parLobby.suggested;
    const QString locState =
        Line("$lobbyState", Named("moderatorId", parLobby.moderator),
             Named("isTournament", parLobby.isTournament ? 1 : 0), Named("player1Id", parLobby.player1),
             Named("player2Id", parLobby.player2), Named("spectatorIds", IdList(locSpectators)),
             Named("pendingIds", IdList(parLobby.pendings.keys())), Named("suggestedIds", IdList(parLobby.suggested)),
             Named("matchesFormat", parLobby.matchesFormat), Named("useTimebank", parLobby.useTimebank ? 1 : 0),
             Named("player1Wins", parLobby.player1Wins), Named("player2Wins", parLobby.player2Wins));
    for (const qint64 locMember : parLobby.Members()) {
        const Account* locAccount = server.accounts.Find(locMember);
        if (!locAccount)
            continue;
        // Account records go out before the state line, which refers to these accounts by id only.
        // The member's own record is among them.
        for (const qint64 locOther : locEveryone) {
            const Account* locOtherAccount = server.accounts.Find(locOther);
            if (!locOtherAccount)
                continue;
            QMap<QString, QString> locFields = PublicFields(*locOtherAccount);
            // Set explicitly from the stored field, so that a presence such as INGAME is shown in
            // the lobby; an account without the field counts as online.
            locFields["connectionStatus"] = locOtherAccount->fields.value("connectionStatus", "ONLINE");
            server.SendTo(locMember, RecordLine("ACCOUNT", locOther, "lobby", locFields));
        }
        server.SendTo(locMember, locState);
    }
}

// Reaches seated players and spectators, not those who are merely invited or suggested.
void SocialArea::SendToMembers(const Lobby& parLobby, const QString& parLine) {
    for (const qint64 locMember : parLobby.Members())
        server.SendTo(locMember, parLine);
}

void SocialArea::SignUpForTournament(Account& parAccount, const Command& parCommand) {
    // The deck is looked up among the account's own, so an unknown id ends the sign-up without an
    // answer.
    const Deck* locDeck = parAccount.FindDeck(parCommand.Number("deckId"));
    if (!locDeck)
        return;
    server.SendTo(parAccount.id, Line("$add", Named("id", locDeck->id), Named("t", "DECK"),
                                      Named("dr", "tournamentDecks"), Named("q", 1)));
    // Only the first sign-up sets the field and announces it to friends. Later ones add further
    // decks to the client's list and are still answered with success.
    if (parAccount.Number("tournamentId") == 0) {
        server.SetField(parAccount, "tournamentId", "1");
        server.Get<FriendsArea>().AnnounceField(parAccount, "tournamentId");
    }
    server.SendTo(parAccount.id, "$signUpTournamentSuccess");
}

} // namespace standin
