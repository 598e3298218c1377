#pragma once

#include "link/actions/SchedulableServerAction.h"

namespace Kestrom {

class Account;

/// Reveals the board and the display once the server has sent the whole board. From here on the match animates.
class StartGame : public SchedulableServerAction {
    Q_OBJECT

protected:
    void Submit() override;
    engine::Routine ConcreteRun() override;
};

/// Marks the match as over, and lets a "$victory" that came early run.
class GameOver : public SchedulableServerAction {
    Q_OBJECT

protected:
    engine::Routine ConcreteRun() override;
};

/// Names the winner, and shows the end panel.
class Victory : public DelayedSchedulableServerAction {
    Q_OBJECT

public:
    /// Only once the match is over.
    bool CanBeRun() const override;

    QPointer<Account> winnerAccount;
    QString winMotive;

protected:
    void Initialize() override;
    engine::Routine ConcreteRun() override;
};

/// Tears the match down, and hands the player over to the rewards and to the screen that the match belongs to.
class StopGame : public SchedulableServerAction {
    Q_OBJECT
    FIELD(bool, isPractice);

protected:
    void Submit() override;
    engine::Routine ConcreteRun() override;
};

/// Builds a fresh board for another attempt at a puzzle.
class CleanPuzzle : public SchedulableServerAction {
    Q_OBJECT
    FIELD(qint64, gameId);

protected:
    engine::Routine ConcreteRun() override;
};

} // namespace Kestrom
