#pragma once

#include "link/actions/SchedulableServerAction.h"

namespace Kestrom {

/// Opens a turn. Already on arrival, a turn of the opponent keeps the queries that follow from being offered.
class NewTurn : public SchedulableServerAction {
    Q_OBJECT

public:
    engine::Routine Run() override;

protected:
    void Initialize() override;
    engine::Routine ConcreteRun() override;

private:
    int targetId = 0;
    int turnCount = 0;
};

/// Closes a turn, once every running effect has played.
class Turn : public SchedulableServerAction {
    Q_OBJECT

protected:
    engine::Routine ConcreteRun() override;
};

/// Starts the turn timer's wheel, and tells the server when the player's own has been shown.
class SetTurnTimer : public SchedulableServerAction {
    Q_OBJECT
    FIELD(int, turnTimeLeft);

protected:
    void Initialize() override { turnTimeLeft = Parameter<int>(1); }
    engine::Routine ConcreteRun() override;
};

/// Shows a player's time bank, and counts it down.
class SyncTimebank : public ServerAction {
    Q_OBJECT
    FIELD(int, targetId);
    FIELD(int, timebank);
    /// 1 at the start of a turn.
    FIELD(int, isNewTurn);

public:
    static constexpr double TIMEBANK_TURN_START_DELAY = 5;

protected:
    void Initialize() override;
    engine::Routine ConcreteRun() override;
};

class TimeOver : public SchedulableServerAction {
    Q_OBJECT

protected:
    engine::Routine ConcreteRun() override;
};

class TogglePause : public ServerAction {
    Q_OBJECT
    FIELD(bool, on);
    FIELD(QString, userName);
    FIELD(int, left);

protected:
    engine::Routine ConcreteRun() override;
};

/// Whose turn it is and whether the match is paused, for a client that rejoins.
class GameState : public SchedulableServerAction {
    Q_OBJECT
    FIELD(int, currentPlayerId);
    FIELD(bool, paused);
    FIELD(QString, userName);
    FIELD(int, pauseLeft);

protected:
    void Initialize() override;
    engine::Routine ConcreteRun() override;
};

/// Counts down the time that the opponent has to come back.
class PlayerLostConnection : public ServerAction {
    Q_OBJECT
    FIELD(qint64, accountId);
    FIELD(int, timeToReconnect);

protected:
    void Initialize() override;
    engine::Routine ConcreteRun() override;
};

class PlayerReconnected : public ServerAction {
    Q_OBJECT

protected:
    engine::Routine ConcreteRun() override;
};

} // namespace Kestrom
