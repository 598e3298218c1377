#pragma once

#include "data/records/Account.h"

#include <QList>
#include <QObject>
#include <QPointer>

namespace Kestrom {

/// The seats and roles of a lobby, sent by name.
class LobbyVocabulary : public QObject {
    Q_OBJECT

public:
    enum class LobbyRole { PLAYER_1, PLAYER_2, SPECTATOR };
    Q_ENUM(LobbyRole)
    enum class LobbyAccountState { CONFIRMED, PENDING, SUGGESTED };
    Q_ENUM(LobbyAccountState)
};
using LobbyRole = LobbyVocabulary::LobbyRole;
using LobbyAccountState = LobbyVocabulary::LobbyAccountState;

/// The client's copy of the lobby that the server keeps: who moderates, who sits, who watches, and how a
/// tournament series stands. The lobby messages keep it in step; the lobby screen draws it.
class PrivateLobby {
public:
    bool IsModerator() const;
    bool IsPlayer() const;
    bool IsPlayer(const Account* parAccount) const;
    /// The seated players, then the spectators. Invited and suggested accounts are no members yet.
    QList<Account*> GetMembers() const;
    bool ArePlayersStillInGame() const;
    bool ArePlayersInLobbyState() const;
    bool AreTournamentMatchesCompleted() const { return !tournamentMatchesWinner.isNull(); }
    Account* GetTournamentMatchesWinner() const { return tournamentMatchesWinner; }
    bool AreTournamentGamesStarted() const;
    int GetTournamentPlayedGames() const { return player1Wins + player2Wins; }
    LobbyAccountState GetAccountLobbyState(const Account* parAccount) const;

    QPointer<Account> moderator;
    QPointer<Account> player1;
    QPointer<Account> player2;
    QList<Account*> spectators;
    QList<Account*> pendings;
    QList<Account*> suggested;
    bool isTournament = false;
    bool isReady = false;
    bool isUsingTimebank = true;
    int matchesFormat = 0;
    int player1Wins = 0;
    int player2Wins = 0;
    QPointer<Account> tournamentMatchesWinner;
};

} // namespace Kestrom
