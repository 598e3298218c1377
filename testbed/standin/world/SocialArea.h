#pragma once

#include "standin/StandIn.h"

#include <list>
#include <optional>

namespace standin {

/// Friend requests, private messages, presence, private and tournament lobbies with their series, spectating
/// and tournament sign-up, each in its simplest form.
class SocialArea : public Area {
public:
    explicit SocialArea(StandIn& parServer);

    void OnSignIn(Connection& parClient, Account& parAccount) override;
    void OnSignOut(Account& parAccount) override;
    void Tick(double parSeconds) override;

    /// "pickDeck" in the mode "tournamentSignUp".
    void SignUpForTournament(Account& parAccount, const Command& parCommand);

    struct Lobby {
        qint64 moderator = 0;
        qint64 player1 = 0;
        qint64 player2 = 0;
        QList<qint64> spectators;
        /// Invited account and the id of its invitation.
        QMap<qint64, int> pendings;
        QList<qint64> suggested;
        bool isTournament = false;
        bool useTimebank = true;
        int matchesFormat = 0;
        int player1Wins = 0;
        int player2Wins = 0;
        bool isReady = false;
        QList<qint64> readyPlayers;
        /// From the players' acceptance of a game to its end.
        bool isPlaying = false;
        bool hasMatchStarted = false;
        qint64 winner = 0;

        QList<qint64> Members() const;
    };
    /// The lobby that the account is a member of.
    Lobby* LobbyOf(qint64 parAccountId);

private:
    bool AreFriends(const Account& parOne, qint64 parOther) const;
    void SendFriendship(Account& parTo, const Account& parOther, const QString& parStatus);
    void RequestFriendship(Account& parAccount, const Command& parCommand);
    void Unfriend(Account& parAccount, const QString& parOtherName, bool parIsDecline);
    void PrivateChat(Account& parAccount, const Command& parCommand);
    void SetPresence(Account& parAccount, const QString& parStatus);

    void CreateLobby(Account& parAccount, const Command& parCommand);
    void Invite(Lobby& parLobby, const Account& parHost, qint64 parInvitedId);
    void AnswerPrompt(Account& parAccount, int parPromptId, bool parIsAccepted);
    void ChangeRole(Lobby& parLobby, qint64 parAccountId, const QString& parRole);
    void Leave(Account& parAccount, bool parIsKicked);
    void PlayerReady(Account& parAccount, bool parIsReady);
    void StartLobbyGame(Lobby& parLobby);
    void EndLobbyGame(Lobby& parLobby);
    /// Sends the lobby to every member, with the records of those they may not know.
    void SendState(const Lobby& parLobby);
    void SendToMembers(const Lobby& parLobby, const QString& parLine);
    void Spectate(Account& parAccount, qint64 parFriendId);

    std::list<Lobby> lobbies;
    int lastPromptId = 1000;
};

} // namespace standin
