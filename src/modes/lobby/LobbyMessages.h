#pragma once

#include "link/actions/SchedulableServerAction.h"

// The world server's account of the current lobby, from joining it to leaving it.
namespace Kestrom {

class Account;
class MessageTable;
void RegisterLobbyMessages(MessageTable& parTable);

/// The player is in a lobby now: a fresh copy of it, and the lobby screen.
class LobbyAccountAccepted : public SignInSchedulableServerAction {
    Q_OBJECT

public:
    int GetPriority() const override { return -100; }

protected:
    engine::Routine ConcreteRun() override;
};

/// The whole lobby, after any change.
class LobbyState : public SignInSchedulableServerAction {
    Q_OBJECT
    FIELD(qint64, moderatorId);
    FIELD(int, isTournament);
    FIELD(qint64, player1Id);
    FIELD(qint64, player2Id);
    FIELD(QString, spectatorIds);
    FIELD(QString, pendingIds);
    FIELD(QString, suggestedIds);
    FIELD(int, matchesFormat);
    FIELD(int, useTimebank);
    FIELD(int, player1Wins);
    FIELD(int, player2Wins);

public:
    int GetPriority() const override { return -90; }
    bool CanBeRun() const override;
    /// "[12, 7]" gives 12 and 7. A piece that is no number is left out.
    static QList<qint64> ConvertListParamsToInts(const QString& parList);

    QList<Account*> spectators;
    QList<Account*> pendings;
    QList<Account*> suggested;

protected:
    void Initialize() override;
    engine::Routine ConcreteRun() override;
};

/// The moderator has locked the lobby: the seated players go and pick their decks.
class LobbyReady : public SignInSchedulableServerAction {
    Q_OBJECT

public:
    int GetPriority() const override { return -80; }

protected:
    engine::Routine ConcreteRun() override;
};

/// A seated player's ready box, on the lobby's deck panel.
class PlayerReady : public SignInSchedulableServerAction {
    Q_OBJECT
    FIELD(qint64, accountId);

public:
    int GetPriority() const override { return -70; }
    /// For this message and its opposite.
    static void SetReady(qint64 parAccountId, bool parIsReady);

protected:
    engine::Routine ConcreteRun() override;
};

class PlayerNotReady : public SchedulableServerAction {
    Q_OBJECT
    FIELD(qint64, accountId);

protected:
    engine::Routine ConcreteRun() override;
};

/// A tournament series has its winner. It waits for the lobby screen.
class LobbyMatchesCompleted : public SignInSchedulableServerAction {
    Q_OBJECT
    FIELD(qint64, winnerId);

public:
    int GetPriority() const override { return -60; }
    bool CanBeRun() const override;

protected:
    engine::Routine ConcreteRun() override;
};

/// Deck picking was called off, or a game of the lobby has ended: everybody is back in the lobby.
class LobbyNotReady : public DelayedSchedulableServerAction {
    Q_OBJECT
    FIELD(qint64, accountId);

public:
    bool CanBeRun() const override;

protected:
    engine::Routine ConcreteRun() override;
};

/// The player left the lobby or was kicked from it.
class RemoveFromLobby : public SchedulableServerAction {
    Q_OBJECT
    FIELD(int, kicked);

protected:
    engine::Routine ConcreteRun() override;
};

/// A seated player left a tournament lobby, which the other wins.
class PlayerLeftTournament : public SchedulableServerAction {
    Q_OBJECT
    FIELD(qint64, leaverId);
    FIELD(qint64, winnerId);

protected:
    engine::Routine ConcreteRun() override;
};

/// The answer to a tournament sign-up.
class SignUpTournamentSuccess : public ServerAction {
    Q_OBJECT

protected:
    engine::Routine ConcreteRun() override;
};

} // namespace Kestrom
